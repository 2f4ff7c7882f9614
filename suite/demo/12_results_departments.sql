-- Demo hospital: released results of every department for the demo admissions, so that each
-- result page of the workspace shows something real.

-- Heart-station and pulmonary forms: the ECG prints on the ECG form ("I"), the arterial blood
-- gas on the ABG form ("A").
UPDATE STATION.tbNurseExamResult SET FormType = 'I' WHERE RequestNum = '100004';
UPDATE STATION.tbNurseExamResult SET FormType = 'A' WHERE RequestNum = '100005';

INSERT INTO BUILD_FILE.tbCoLabSection (SectionID, Section) VALUES
    ('SER', 'SEROLOGY');

INSERT INTO BUILD_FILE.tbCoLabExam
    (LabexamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH,
     stat, Isprocedure, Openquantity, MaxQty, Status, Common)
VALUES
    ('1009', 'HBsAg screening', 'SER', 450, 475, 500, 525, 550, 575, 600, 650, '', 0, 0, 1, 'A', 'N');

-- 24000101: ultrasound and CT results beside the chest x-ray.
INSERT INTO RADIOLOGY.tbUlResult
    (Requestnum, Interpretation, IDNum, HospNum, ItemID, ExamName, TransDate, ResultDate, XrayNum, TelNum,
     ControlNum, Remarks, RadCode, Radiologist2, Radiologist3, Radiologist4)
VALUES
    ('090101',
     '{\rtf1\ansi\deff0 {\b WHOLE ABDOMEN}\par The liver is normal in size with homogeneous echo pattern. The gallbladder is well distended with no stones. The pancreas, spleen and both kidneys are unremarkable.\par\par {\b IMPRESSION:} Normal abdominal ultrasound.\par}',
     '24000101', '100001', '3001', 'Whole abdomen', datetime(date(GETDATE()), '-1 day', '+9 hours'),
     datetime(date(GETDATE()), '-1 day', '+11 hours'), 'US-0101', '555-0100 LOCAL 212', 'RC-0101', 'Fasting 8 hours',
     'D004', '', '', '');

INSERT INTO RADIOLOGY.tbCTResult
    (Requestnum, Interpretation, IDNum, HospNum, ItemID, ExamName, TransDate, ResultDate, XrayNum, TelNum,
     ControlNum, Remarks, RadCode, Radiologist2, Radiologist3, Radiologist4)
VALUES
    ('090102',
     'CT ABDOMEN WITH CONTRAST' || char(13) || char(10) ||
     'Post-operative changes in the right lower quadrant. No abscess or free fluid. No bowel obstruction.' || char(13) || char(10) ||
     'IMPRESSION: Expected post-operative appearance.',
     '24000101', '100001', '4001', 'CT abdomen with contrast', datetime(GETDATE(), '-300 minutes'),
     datetime(GETDATE(), '-240 minutes'), 'CT-0101', '555-0100 LOCAL 215', 'RC-0102', '', 'D004', '', '', '');

INSERT INTO RADIOLOGY.tbXRResult
    (Requestnum, Interpretation, IDNum, HospNum, ItemID, ExamName, TransDate, ResultDate, XrayNum, TelNum,
     ControlNum, Remarks, RadCode, Radiologist2, Radiologist3, Radiologist4)
VALUES
    ('090103',
     'ABDOMEN SUPINE' || char(13) || char(10) ||
     'Non-specific bowel gas pattern. No air-fluid levels. No free air under the diaphragm.' || char(13) || char(10) ||
     'IMPRESSION: No radiographic evidence of obstruction.',
     '24000101', '100001', '2003', 'Abdomen supine', datetime(GETDATE(), '-200 minutes'),
     datetime(GETDATE(), '-150 minutes'), 'XR-0103', '555-0100 LOCAL 210', 'RC-0103', '', 'D004', '', '', '');

-- 24000101: laboratory results of four sections over three days, charge slips LB000201..LB000203.
INSERT INTO LABORATORY.tbLabResult
    (IDNum, RequestNum, LabExamID, SectionID, Result, NormalValue, Unit, ResultDate, ChargeSlip, MedTech)
VALUES
    ('24000101', '090111', '1001', 'HEM', 'Hgb 128', '120 - 160', 'g/L', datetime(date(GETDATE()), '-2 days', '+16 hours'), 'LB000201', 'LB01'),
    ('24000101', '090112', '1003', 'CHE', '5.4', '3.9 - 6.1', 'mmol/L', datetime(date(GETDATE()), '-2 days', '+16 hours'), 'LB000201', 'LB01'),
    ('24000101', '090113', '1005', 'CHE', '138', '135 - 145', 'mmol/L', datetime(date(GETDATE()), '-2 days', '+16 hours'), 'LB000201', 'LB01'),
    ('24000101', '090114', '1006', 'CHE', '4.1', '3.5 - 5.1', 'mmol/L', datetime(date(GETDATE()), '-2 days', '+16 hours'), 'LB000201', 'LB01'),
    ('24000101', '090115', '1009', 'SER', 'Non-reactive', 'Non-reactive', '', datetime(date(GETDATE()), '-2 days', '+17 hours'), 'LB000201', 'LB01'),
    ('24000101', '090116', '1001', 'HEM', 'Hgb 119', '120 - 160', 'g/L', datetime(date(GETDATE()), '-1 day', '+7 hours'), 'LB000202', 'LB01'),
    ('24000101', '090117', '1002', 'CM', 'Yellow, clear, pH 6.0, no sugar, no protein', 'Negative', '', datetime(date(GETDATE()), '-1 day', '+8 hours'), 'LB000202', 'LB01'),
    ('24000101', '090118', '1005', 'CHE', '134', '135 - 145', 'mmol/L', datetime(date(GETDATE()), '-1 day', '+7 hours'), 'LB000202', 'LB01'),
    ('24000101', '090119', '1006', 'CHE', '3.4', '3.5 - 5.1', 'mmol/L', datetime(date(GETDATE()), '-1 day', '+7 hours'), 'LB000202', 'LB01'),
    ('24000101', '090120', '1006', 'CHE', '3.8', '3.5 - 5.1', 'mmol/L', datetime(date(GETDATE()), '-1 day', '+19 hours'), 'LB000202', 'LB01'),
    ('24000101', '090121', '1001', 'HEM', 'Hgb 124', '120 - 160', 'g/L', datetime(GETDATE(), '-120 minutes'), 'LB000203', 'LB01'),
    ('24000101', '090122', '1005', 'CHE', '137', '135 - 145', 'mmol/L', datetime(GETDATE(), '-120 minutes'), 'LB000203', 'LB01'),
    ('24000101', '090123', '1007', 'MIC', 'No growth after 48 hours', 'No growth', '', datetime(GETDATE(), '-100 minutes'), 'LB000203', 'LB01');

-- Results of the other departments. 24000101: echocardiogram (form "A"), a vascular package
-- (carotid "C" and renal artery "G" members), physiotherapy, bone scan, EMG-NCV.
INSERT INTO STATION.tbNurseExamResult
    (RequestNum, IDNum, HospNum, RevenueID, ItemID, ExamName, TransDate, ResultDate, DoctorID,
     AttendingDoctor, Interpretation, FormType, PackageRequestNum, Result, InitialEvaluation, Endorsement,
     FileNumber, ChargeSlip, SectionID)
VALUES
    ('090131', '24000101', '100001', 'HS', '5302', '2D echocardiogram', datetime(date(GETDATE()), '-1 day', '+8 hours'),
     datetime(date(GETDATE()), '-1 day', '+12 hours'), 'D005', 'D003',
     'Normal left ventricular size and systolic function, ejection fraction 62%. No regional wall motion abnormality. Normal valves.',
     'A', '', 'LVEF 62%, normal chamber dimensions, no pericardial effusion', '', '', 'ECHO-0131', 'HS000402', 'HS'),
    ('090132', '24000101', '100001', 'HS', '5310', 'Vascular package', datetime(date(GETDATE()), '-1 day', '+14 hours'),
     datetime(date(GETDATE()), '-1 day', '+18 hours'), 'D005', 'D003', 'See the member examinations.', '', '',
     '', '', '', 'VP-0132', 'HS000403', 'HS'),
    ('090133', '24000101', '100001', 'HS', '5311', 'Carotid duplex scan', datetime(date(GETDATE()), '-1 day', '+14 hours'),
     datetime(date(GETDATE()), '-1 day', '+18 hours'), 'D005', 'D003',
     'No hemodynamically significant stenosis of either carotid artery.', 'C', '090132',
     'Intima-media thickness 0.7 mm both sides, antegrade vertebral flow', '', '', 'VP-0133', 'HS000403', 'HS'),
    ('090134', '24000101', '100001', 'HS', '5312', 'Renal artery duplex scan', datetime(date(GETDATE()), '-1 day', '+15 hours'),
     datetime(date(GETDATE()), '-1 day', '+18 hours'), 'D005', 'D003',
     'Normal renal artery velocities; renal-aortic ratio 1.4.', 'G', '090132',
     'Peak systolic velocity 110 cm/s right, 105 cm/s left', '', '', 'VP-0134', 'HS000403', 'HS'),
    ('090135', '24000101', '100001', 'PT', '5002', 'Post-operative ambulation', datetime(GETDATE(), '-400 minutes'),
     datetime(GETDATE(), '-380 minutes'), 'D003', 'D003', '', '', '',
     'Ambulated 30 metres with a walker and minimal assistance; no dizziness.',
     'Pain 4/10 at the incision site, strength 4/5 both lower limbs.',
     'Ambulate three times a day with assistance; incentive spirometry ten times an hour.', 'PT-0135', 'PT000702', 'PT'),
    ('090136', '24000101', '100001', 'NU', '5402', 'Bone scan', datetime(date(GETDATE()), '-2 days', '+9 hours'),
     datetime(date(GETDATE()), '-2 days', '+15 hours'), 'D004', 'D003',
     'Physiologic tracer distribution throughout the skeleton. No focal area of increased uptake.',
     '', '', 'NORMAL BONE SCAN', '', '', 'NU-0136', 'NU000802', 'NU'),
    ('090137', '24000101', '100001', 'NE', '5502', 'EMG-NCV both lower limbs', datetime(date(GETDATE()), '-1 day', '+10 hours'),
     datetime(date(GETDATE()), '-1 day', '+13 hours'), 'D003', 'D003',
     'Normal nerve conduction studies. No electromyographic evidence of radiculopathy.', '', '',
     'Peroneal and tibial motor and sural sensory conduction normal; no denervation potentials.', '', '',
     'EMG-0137', 'NE000902', 'EMG'),
    ('090138', '24000101', '100001', 'PA', '5102', 'Spirometry', datetime(date(GETDATE()), '-1 day', '+9 hours'),
     datetime(date(GETDATE()), '-1 day', '+10 hours'), 'D003', 'D003',
     'Normal spirometry. FEV1/FVC 0.81.', 'B', '', 'FVC 3.9 L (95%), FEV1 3.2 L (93%)', '', '', 'PFT-0138', 'PA000502', 'PA');
