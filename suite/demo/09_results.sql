-- Demo hospital: results of the processed requests (same request numbers, patients and times as
-- the communication file).

-- 24000101: chest x-ray (request 100001), interpretation in rich text.
INSERT INTO RADIOLOGY.tbXRResult
    (Requestnum, Interpretation, IDNum, HospNum, ItemID, ExamName, TransDate, ResultDate, XrayNum, TelNum,
     ControlNum, Remarks, RadCode, Radiologist2, Radiologist3, Radiologist4)
VALUES
    ('100001',
     '{\rtf1\ansi\deff0 {\b CHEST PA}\par The lungs are clear. The heart is not enlarged. The diaphragm and the costophrenic angles are intact. The visualized bones are unremarkable.\par\par {\b IMPRESSION:} Normal chest.\par}',
     '24000101', '100001', '2001', 'Chest PA', datetime(date(GETDATE()), '-1 day', '+10 hours'),
     datetime(date(GETDATE()), '-1 day', '+14 hours'), 'XR-0001', '555-0100 LOCAL 210', 'RC-0001', '',
     'D004', '', '', '');

-- 24000102: CT of the brain (request 100014), plain-text interpretation.
INSERT INTO RADIOLOGY.tbCTResult
    (Requestnum, Interpretation, IDNum, HospNum, ItemID, ExamName, TransDate, ResultDate, XrayNum, TelNum,
     ControlNum, Remarks, RadCode, Radiologist2, Radiologist3, Radiologist4)
VALUES
    ('100014',
     'CT BRAIN PLAIN' || char(13) || char(10) ||
     'No intracranial hemorrhage, mass effect or midline shift. The ventricles and sulci are normal for age.' || char(13) || char(10) ||
     'IMPRESSION: Normal plain cranial CT scan.',
     '24000102', '100002', '4001', 'CT brain plain', datetime(date(GETDATE()), '-2 days', '+11 hours'),
     datetime(date(GETDATE()), '-2 days', '+15 hours'), 'CT-0001', '555-0100 LOCAL 215', 'RC-0002', '',
     'D004', '', '', '');

-- 24000102: CBC (HEM) and FBS (CHE) on three days, charge slips LB000101..LB000103.
INSERT INTO LABORATORY.tbLabResult
    (IDNum, RequestNum, LabExamID, SectionID, Result, NormalValue, Unit, ResultDate, ChargeSlip, MedTech)
VALUES
    ('24000102', '100008', '1001', 'HEM', 'WBC 12.4', '4.5 - 11.0', 'x10^9/L', datetime(date(GETDATE()), '-2 days', '+11 hours'), 'LB000101', 'LB01'),
    ('24000102', '100009', '1003', 'CHE', '6.8', '3.9 - 6.1', 'mmol/L', datetime(date(GETDATE()), '-2 days', '+11 hours'), 'LB000101', 'LB01'),
    ('24000102', '100010', '1001', 'HEM', 'WBC 10.1', '4.5 - 11.0', 'x10^9/L', datetime(date(GETDATE()), '-1 day', '+11 hours'), 'LB000102', 'LB01'),
    ('24000102', '100011', '1003', 'CHE', '5.9', '3.9 - 6.1', 'mmol/L', datetime(date(GETDATE()), '-1 day', '+11 hours'), 'LB000102', 'LB01'),
    ('24000102', '100012', '1001', 'HEM', 'WBC 8.7', '4.5 - 11.0', 'x10^9/L', datetime(GETDATE(), '-180 minutes'), 'LB000103', 'LB01'),
    ('24000102', '100013', '1003', 'CHE', '5.2', '3.9 - 6.1', 'mmol/L', datetime(GETDATE(), '-180 minutes'), 'LB000103', 'LB01');

-- Results of the other departments: ECG (form "A") and arterial blood gas of 24000101,
-- physiotherapy, thyroid scan and EEG (with file number) of 24000102.
INSERT INTO STATION.tbNurseExamResult
    (RequestNum, IDNum, HospNum, RevenueID, ItemID, ExamName, TransDate, ResultDate, DoctorID,
     AttendingDoctor, Interpretation, FormType, PackageRequestNum, Result, InitialEvaluation, Endorsement,
     FileNumber, ChargeSlip, SectionID)
VALUES
    ('100004', '24000101', '100001', 'HS', '5301', 'ECG', datetime(date(GETDATE()), '-1 day', '+13 hours'),
     datetime(date(GETDATE()), '-1 day', '+15 hours'), 'D005', 'D003',
     'Normal sinus rhythm, rate 78 per minute. Normal axis. No ST-T wave changes.', 'A', '',
     'NORMAL ECG', '', '', 'ECG-0001', 'HS000401', 'HS'),
    ('100005', '24000101', '100001', 'PA', '5101', 'Arterial blood gas', datetime(GETDATE(), '-90 minutes'),
     datetime(GETDATE(), '-70 minutes'), 'D003', 'D003',
     'Normal acid-base balance on 2 L oxygen by nasal cannula.', 'B', '',
     'pH 7.40, pCO2 40 mmHg, pO2 95 mmHg, HCO3 24 mmol/L, O2 saturation 98%', '', '', 'ABG-0001', 'PA000501', 'PA'),
    ('100015', '24000102', '100002', 'PT', '5001', 'Chest physiotherapy', datetime(date(GETDATE()), '-1 day', '+9 hours'),
     datetime(date(GETDATE()), '-1 day', '+10 hours'), 'D003', 'D003',
     '', '', '', 'Tolerated percussion and postural drainage, moderate whitish secretions.',
     'Diminished breath sounds at both bases, effective cough.',
     'Continue twice a day, deep breathing exercises every hour while awake.', 'PT-0001', 'PT000701', 'PT'),
    ('100016', '24000102', '100002', 'NU', '5401', 'Thyroid scan', datetime(date(GETDATE()), '-2 days', '+14 hours'),
     datetime(date(GETDATE()), '-1 day', '+16 hours'), 'D004', 'D003',
     'Normal size and position of the thyroid gland with homogeneous tracer uptake. No cold or hot nodules.',
     '', '', 'NORMAL THYROID SCAN', '', '', 'NU-0001', 'NU000801', 'NU'),
    ('100017', '24000102', '100002', 'NE', '5501', 'EEG', datetime(date(GETDATE()), '-1 day', '+14 hours'),
     datetime(date(GETDATE()), '-1 day', '+17 hours'), 'D003', 'D003',
     'Normal awake and drowsy record. No epileptiform discharges.', '', '', 'NORMAL EEG', '', '',
     'EEG-0017', 'NE000901', 'EEG');
