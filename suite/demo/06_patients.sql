-- Demo hospital: patients, their admissions and visits, extensions, histories, rooms.
--   24000101  100001  RR-01, self-paying, insured member, keeps ward room W3-301
--   24000102  100002  RR-02, HMO account H001 (second account K001), international, VIP
--   24000103  100003  RR-03, senior, Recovery Room and laboratory on cash basis, package AP01,
--                     transplant patient
--   24000104  100004  RR-04, billed, discharge notice processed by billing ("P")
--   24000105  100005  RR-05, dialysis patient (CDF, hemodialysis notification)
--   24000090  100006  W3-302, passed through the Recovery Room, final notice not cleared by RR
--   23009901  100007  discharged last week, not invoiced, late charges
--   23009902  100008  discharged, invoiced
--   240501B   100009  visit at the Recovery Room today, personal (cash)
--   240502B   100010  visit at the Recovery Room today, HMO H001

INSERT INTO PATIENT_DATA.tbMaster
    (HospNum, Lastname, FirstName, MiddleName, Sex, BirthDate, BirthPlace, CivilStatus, Nationality,
     Religion, Spouse, Father, Mother, Address, BloodType, AccountNum, IsInternational)
VALUES
    ('100001', 'DELA CRUZ', 'JUAN', 'PEDRO', 'M', '1978-03-14 00:00:00', 'DEMO CITY', 'MARRIED', 'FILIPINO',
     'ROMAN CATHOLIC', 'DELA CRUZ, MARIA', 'DELA CRUZ, ANDRES', 'PEDRO, LUISA', '12 Sample Road, Demo City', 'O+', '100001', 'N'),
    ('100002', 'HARTMANN', 'ELISE', 'MARIE', 'F', '1985-07-02 00:00:00', 'TORONTO', 'SINGLE', 'CANADIAN',
     'PROTESTANT', '', 'HARTMANN, KLAUS', 'MARIE, ANNE', '45 Harbor View, Demo City', 'A+', 'H001', 'Y'),
    ('100003', 'SALAZAR', 'ROSARIO', 'LUNA', 'F', '1950-11-20 00:00:00', 'RIVERSIDE', 'WIDOWED', 'FILIPINO',
     'ROMAN CATHOLIC', 'SALAZAR, EMILIO', 'LUNA, PABLO', 'REYNA, CARMEN', '8 Old Mill Street, Riverside', 'B+', '100003', 'N'),
    ('100004', 'RAMIREZ', 'ANTONIO', 'BELLO', 'M', '1969-05-09 00:00:00', 'DEMO CITY', 'MARRIED', 'FILIPINO',
     'ROMAN CATHOLIC', 'RAMIREZ, GLORIA', 'RAMIREZ, JOSE', 'BELLO, NENA', '230 Market Avenue, Demo City', 'AB+', '100004', 'N'),
    ('100005', 'MAGBANUA', 'TERESITA', 'RIVERA', 'F', '1962-01-30 00:00:00', 'HILLTOP', 'MARRIED', 'FILIPINO',
     'IGLESIA', 'MAGBANUA, RAUL', 'RIVERA, SIMON', 'CRUZ, IRMA', '17 Orchard Lane, Hilltop', 'O-', '100005', 'N'),
    ('100006', 'FERRER', 'DANIEL', 'QUINTO', 'M', '1990-09-15 00:00:00', 'DEMO CITY', 'SINGLE', 'FILIPINO',
     'ROMAN CATHOLIC', '', 'FERRER, LUIS', 'QUINTO, ROSA', '3 Bayside Drive, Demo City', 'A-', '100006', 'N'),
    ('100007', 'CASTILLO', 'MARIBEL', 'YAP', 'F', '1975-12-01 00:00:00', 'DEMO CITY', 'MARRIED', 'FILIPINO',
     'ROMAN CATHOLIC', 'CASTILLO, RENATO', 'YAP, HENRY', 'SY, LUCIA', '61 Garden Street, Demo City', 'B-', '100007', 'N'),
    ('100008', 'OCAMPO', 'RODRIGO', 'SISON', 'M', '1958-04-22 00:00:00', 'LAKESIDE', 'MARRIED', 'FILIPINO',
     'ROMAN CATHOLIC', 'OCAMPO, ELENA', 'OCAMPO, FELIX', 'SISON, DORA', '9 Lake Road, Lakeside', 'O+', '100008', 'N'),
    ('100009', 'LIMJOCO', 'ANGELA', 'FE', 'F', '2001-06-18 00:00:00', 'DEMO CITY', 'SINGLE', 'FILIPINO',
     'ROMAN CATHOLIC', '', 'LIMJOCO, ARTURO', 'FE, CORAZON', '77 College Street, Demo City', 'A+', '100009', 'N'),
    ('100010', 'PADILLA', 'MARCO', 'TAN', 'M', '1995-02-27 00:00:00', 'DEMO CITY', 'SINGLE', 'FILIPINO',
     'ROMAN CATHOLIC', '', 'PADILLA, RICO', 'TAN, LILIA', '102 Sunrise Avenue, Demo City', 'AB-', 'H001', 'N');

INSERT INTO PATIENT_DATA.tbMaster2 (HospNum, Philhealth) VALUES
    ('100001', '1'), ('100002', '0'), ('100003', '1'), ('100004', '0'), ('100005', '0'),
    ('100006', '0'), ('100007', '0'), ('100008', '0'), ('100009', '0'), ('100010', '0');

INSERT INTO PATIENT_DATA.tbMasterAllergies
    (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others)
VALUES ('100001', 'F3', 'M1', '', '', '', '');

INSERT INTO PATIENT_DATA.tbPatient
    (IDNum, HospNum, AccountNum, AccountNumII, AdmDate, LateCharges, PharmaSeniorDiscounted,
     DischargeDate, BillingDate, RoomID, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2,
     HowAdmitted, Membership, ADMType, ARInvoiced, DischargeResult, Disposition, DischargedBy)
VALUES
    ('24000101', '100001', '100001', '', datetime(date(GETDATE()), '-2 days', '+14 hours'), 0, 0,
     NULL, NULL, 'RR-01', 'D001', 'D003', 'D002', 'WALK-IN', 'MEMBER', 'SURGICAL', 0, NULL, NULL, NULL),
    ('24000102', '100002', 'H001', 'K001', datetime(date(GETDATE()), '-3 days', '+9 hours'), 0, 0,
     NULL, NULL, 'RR-02', 'D001', 'D003', 'D002', 'REFERRAL', '', 'SURGICAL', 0, NULL, NULL, NULL),
    ('24000103', '100003', '100003', '', datetime(date(GETDATE()), '-1 day', '+16 hours'), 0, 1,
     NULL, NULL, 'RR-03', 'D001', 'D003', 'D002', 'EMERGENCY', 'DEPENDENT', 'SURGICAL', 0, NULL, NULL, NULL),
    ('24000104', '100004', '100004', '', datetime(date(GETDATE()), '-4 days', '+10 hours'), 0, 0,
     NULL, datetime(GETDATE(), '-60 minutes'), 'RR-04', 'D001', 'D003', 'D002', 'WALK-IN', '', 'SURGICAL', 0, NULL, NULL, NULL),
    ('24000105', '100005', '100005', '', datetime(date(GETDATE()), '-5 days', '+8 hours'), 0, 1,
     NULL, NULL, 'RR-05', 'D003', 'D003', 'D001', 'WALK-IN', '', 'MEDICAL', 0, NULL, NULL, NULL),
    ('24000090', '100006', '100006', '', datetime(date(GETDATE()), '-6 days', '+11 hours'), 0, 0,
     NULL, NULL, 'W3-302', 'D001', 'D003', 'D002', 'EMERGENCY', '', 'SURGICAL', 0, NULL, NULL, NULL),
    ('23009901', '100007', '100007', '', datetime(date(GETDATE()), '-12 days', '+15 hours'), 1, 0,
     datetime(date(GETDATE()), '-7 days', '+10 hours'), datetime(date(GETDATE()), '-7 days', '+15 hours'),
     'W3-301', 'D003', 'D003', '', 'EMERGENCY', '', 'MEDICAL', 0, '1', '1', 'HN01'),
    ('23009902', '100008', '100008', '', datetime(date(GETDATE()), '-15 days', '+13 hours'), 0, 1,
     datetime(date(GETDATE()), '-10 days', '+9 hours'), datetime(date(GETDATE()), '-10 days', '+14 hours'),
     'PVT-501', 'D003', 'D003', '', 'WALK-IN', '', 'MEDICAL', 1, '1', '1', 'HN01');

INSERT INTO PATIENT_DATA.tbOutPatient
    (IDNum, HospNum, AccountNum, AdmDate, PackageID, LateCharges, DischargeDate, BillingDate, RateType,
     StationID, Doctor1, Doctor2, Doctor3, ChiefComplaint, HowAdmitted, Diagnosis1, ARInvoiced)
VALUES
    ('240501B', '100009', '100009', datetime(GETDATE(), '-180 minutes'), '', 0, NULL, NULL, 'A',
     'RR', 'D003', 'D001', '', 'LACERATION, LEFT HAND', 'WALK-IN',
     'LACERATED WOUND, LEFT HAND, OBSERVATION AFTER REPAIR UNDER SEDATION', 0),
    ('240502B', '100010', 'H001', datetime(GETDATE(), '-120 minutes'), '', 0, NULL, NULL, 'H',
     'RR', 'D003', 'D002', '', 'EPIGASTRIC PAIN', 'WALK-IN',
     'GASTRITIS, OBSERVATION AFTER ENDOSCOPY', 0);

INSERT INTO PATIENT_DATA.tbPatient2
    (IDNum, transplantID, dialysisID, PackageId, VIP, OkeyRR, PatientsMed, DietID, DietRemarks,
     patientclass, OkeyLab, OkeyXray, OkeyUltra, OkeyPH, OkeyCS, OkeyCT, OkeyPT, OkeyHS, OkeyRTS,
     OkeyNU, OkeyAU, ExtraMeal, Height, Weight)
VALUES
    ('24000101', '0', '0', '', 0, 1, 0, 'SOFT', 'Start with clear liquids', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('24000102', '0', '0', '', 1, 1, 0, 'REG', '', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('24000103', '1', '0', 'AP01', 0, 0, 0, 'NPO', 'Until cleared by the surgeon', 'P', 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('24000104', '0', '0', '', 0, 1, 0, 'REG', '', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('24000105', '0', '1', '', 0, 1, 1, 'DM', 'Low salt, fluid restriction 1 L a day', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('24000090', '0', '0', '', 0, 1, 0, 'REG', '', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('23009901', '0', '0', '', 0, 1, 0, 'REG', '', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('23009902', '0', '0', '', 0, 1, 0, 'REG', '', 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', NULL, NULL),
    ('240501B', '0', '0', '', 0, 0, 0, NULL, NULL, 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '158', '52'),
    ('240502B', '0', '0', '', 0, 1, 0, NULL, NULL, 'P', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '', '175', '80');

INSERT INTO PATIENT_DATA.tbPatientHistory
    (IDNum, ADMDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination, FinalDiagnosis,
     AdmittingImpression, Procedures, Height, Weight)
VALUES
    ('24000101', 'ACUTE APPENDICITIS', 'RIGHT LOWER QUADRANT PAIN FOR ONE DAY',
     'Periumbilical pain migrating to the right lower quadrant, with nausea and low-grade fever.',
     'Tenderness and guarding at the right lower quadrant.',
     'ACUTE APPENDICITIS, STATUS POST APPENDECTOMY', 'ACUTE APPENDICITIS', 'APPENDECTOMY', '170', '68'),
    ('24000102', 'CHOLEDOCHOLITHIASIS', 'RECURRENT RIGHT UPPER QUADRANT PAIN',
     'Three episodes of colicky right upper quadrant pain in two months, jaundice for two days.',
     'Icteric sclerae, right upper quadrant tenderness.',
     'CHOLEDOCHOLITHIASIS, STATUS POST ERCP', 'CHOLEDOCHOLITHIASIS', 'ERCP WITH STONE EXTRACTION', '165', '60'),
    ('24000103', 'CALCULOUS CHOLECYSTITIS', 'EPIGASTRIC PAIN AND VOMITING',
     'Epigastric pain radiating to the back after a fatty meal, vomiting twice.',
     'Positive Murphy sign.',
     '', 'ACUTE CALCULOUS CHOLECYSTITIS', 'CHOLECYSTECTOMY', '150', '55'),
    ('24000104', 'INGUINAL HERNIA, RIGHT', 'RIGHT GROIN MASS',
     'Reducible right groin mass for six months, enlarging on straining.',
     'Reducible right inguinal hernia.',
     'INGUINAL HERNIA, RIGHT, STATUS POST HERNIORRHAPHY', 'INGUINAL HERNIA, RIGHT', 'HERNIORRHAPHY', '172', '75'),
    ('24000105', 'CHRONIC KIDNEY DISEASE, STAGE 5', 'GENERALIZED WEAKNESS AND EDEMA',
     'Known hypertensive and diabetic, on regular hemodialysis twice a week.',
     'Bipedal edema, pale conjunctivae.',
     '', 'CHRONIC KIDNEY DISEASE, STAGE 5', 'AV FISTULA CREATION', '155', '58'),
    ('24000090', 'FRACTURE, DISTAL RADIUS, LEFT', 'LEFT WRIST PAIN AFTER A FALL',
     'Fell on an outstretched hand, with swelling and deformity of the left wrist.',
     'Dinner-fork deformity of the left wrist, intact distal pulses.',
     'CLOSED FRACTURE, DISTAL RADIUS, LEFT, STATUS POST OPEN REDUCTION AND INTERNAL FIXATION',
     'FRACTURE, DISTAL RADIUS, LEFT', 'OPEN REDUCTION AND INTERNAL FIXATION, LEFT RADIUS', '178', '72'),
    ('23009901', 'PNEUMONIA', 'FEVER AND COUGH FOR FIVE DAYS',
     'Productive cough and fever, shortness of breath on exertion.',
     'Crackles at the right lung base.',
     'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', 'PNEUMONIA', '', '160', '62'),
    ('23009902', 'ESSENTIAL HYPERTENSION', 'HEADACHE AND DIZZINESS',
     'Occipital headache, blood pressure 200/110 at home.',
     'Blood pressure 190/110, no focal deficits.',
     'HYPERTENSIVE URGENCY', 'HYPERTENSIVE URGENCY', '', '168', '85');

-- Rooms taken by each admission (admission and transfers).
INSERT INTO PATIENT_DATA.tbPatientRoomLog (IDNum, RoomID, StationID, RoomRate, TransferDate, UserID, Flag) VALUES
    ('24000101', 'W3-301', 'W3', 1000, datetime(date(GETDATE()), '-2 days', '+14 hours'), 'ADM01', '1'),
    ('24000101', 'RR-01', 'RR', 1200, datetime(GETDATE(), '-120 minutes'), 'HN01', '1'),
    ('24000102', 'RR-02', 'RR', 1500, datetime(date(GETDATE()), '-3 days', '+9 hours'), 'ADM01', '1'),
    ('24000103', 'RR-03', 'RR', 1800, datetime(date(GETDATE()), '-1 day', '+16 hours'), 'ADM01', '1'),
    ('24000104', 'RR-04', 'RR', 2500, datetime(date(GETDATE()), '-4 days', '+10 hours'), 'ADM01', '1'),
    ('24000105', 'RR-05', 'RR', 1500, datetime(date(GETDATE()), '-5 days', '+8 hours'), 'ADM01', '1'),
    ('24000090', 'W3-302', 'W3', 1300, datetime(date(GETDATE()), '-6 days', '+11 hours'), 'ADM01', '1'),
    ('24000090', 'RR-01', 'RR', 1200, datetime(date(GETDATE()), '-1 day', '+10 hours'), 'HN01', '1'),
    ('24000090', 'W3-302', 'W3', 1300, datetime(date(GETDATE()), '-1 day', '+13 hours'), 'HN01', '1'),
    ('23009901', 'W3-301', 'W3', 1000, datetime(date(GETDATE()), '-12 days', '+15 hours'), 'ADM01', '1'),
    ('23009902', 'PVT-501', 'W3', 4000, datetime(date(GETDATE()), '-15 days', '+13 hours'), 'ADM01', '1');

-- 24000101 keeps his ward room while in the Recovery Room.
INSERT INTO STATION.tbNurseMaintainedRoom
    (IDNum, OldRoomID, Station, RoomRate, Status, UserID, TransDate, UpdatedBy, UpdatedDate)
VALUES ('24000101', 'W3-301', 'W3', 1000, '', 'HN01', datetime(GETDATE(), '-120 minutes'), NULL, NULL);
