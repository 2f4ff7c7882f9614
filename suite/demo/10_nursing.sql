-- Demo hospital: nurses' notes, vital signs, nursing profile, Recovery Room stays, diet changes,
-- station log, discharge notices and department clearances.

INSERT INTO STATION.tbNurseNotes
    (IDNum, Transdate, Dayshift, Notes, UserID, StationID, EntryDate, UpdatedBy, UpdatedDate)
VALUES
    ('24000101', datetime(GETDATE(), '-115 minutes'), '6AM-2PM',
     'Received from the operating room after appendectomy, drowsy but arousable. Dressing dry and intact. IV line patent. Oxygen at 2 L by nasal cannula.',
     'SN01', 'RR', datetime(GETDATE(), '-110 minutes'), NULL, NULL),
    ('24000101', datetime(GETDATE(), '-40 minutes'), '6AM-2PM',
     'Awake and oriented. Pain score 3/10 after ketorolac. Vital signs stable. For transfer back to the ward once cleared by the anesthesiologist.',
     'HN01', 'RR', datetime(GETDATE(), '-38 minutes'), NULL, NULL);

INSERT INTO STATION.tbNurseVitalSigns
    (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, UserID, O2Sat, Protocol,
     ProfileCode, Status, Remarks2, ScheduleTime)
VALUES
    ('24000101', datetime(GETDATE(), '-110 minutes'), '100/60', '36.2', '96', '20', 'SN01', '95',
     'POST-ANESTHESIA EVERY 15 MINUTES', 'PACU15', 'DONE', '', NULL),
    ('24000101', datetime(GETDATE(), '-80 minutes'), '110/70', '36.5', '88', '18', 'SN01', '97',
     'POST-ANESTHESIA EVERY 15 MINUTES', 'PACU15', 'DONE', '', NULL),
    ('24000101', datetime(GETDATE(), '-50 minutes'), '120/80', '36.8', '80', '16', 'HN01', '98',
     'POST-ANESTHESIA EVERY 30 MINUTES', 'PACU30', 'DONE', '', NULL);

INSERT INTO STATION.tbNurseProfile
    (Hospnum, IDNum, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, BriefHistory, PEskin,
     PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological,
     PEOthers, Others, UserID, Transdate)
VALUES
    ('100001', '24000101', '2', '5', '', '', '1', '', '', '1', '3', '', '',
     'Periumbilical pain migrating to the right lower quadrant, with nausea and low-grade fever.',
     'Warm, dry, no rashes.', 'No lymphadenopathy, pink conjunctivae.', 'Clear breath sounds.',
     'Appendectomy wound dry and intact, soft abdomen.', 'No edema, full pulses.', 'Not palpable.',
     'Not examined.', 'Not examined.', 'Awake, oriented, no deficits.', '', 'Mother with asthma',
     'SN01', datetime(GETDATE(), '-105 minutes'));

-- 24000101 is in the Recovery Room (entered, not exited). 24000090 passed through it yesterday.
INSERT INTO STATION.TBRRSTAY
    (IDnum, EntryDateTime, ExitDateTime, EntryUser, ExitUser, Hostname, Previous, Transdate, CancelDateTime, CancelUser)
VALUES
    ('24000101', datetime(GETDATE(), '-120 minutes'), NULL, 'SN01', NULL, 'DEMO-PC', 0,
     datetime(GETDATE(), '-118 minutes'), NULL, NULL),
    ('24000090', datetime(date(GETDATE()), '-1 day', '+10 hours'), datetime(date(GETDATE()), '-1 day', '+13 hours'),
     NULL, 'HN01', 'DEMO-PC', 0, datetime(date(GETDATE()), '-1 day', '+13 hours', '+5 minutes'), NULL, NULL);

INSERT INTO STATION.tbNurseDietLog (IDNum, HospNum, DietID, TransDate, Remarks, UserName, ExtraMeal) VALUES
    ('24000101', '100001', 'SOFT', datetime(GETDATE(), '-30 minutes'), 'Start with clear liquids',
     'DELA PAZ, HELEN RAMOS', '');

INSERT INTO STATION.tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES
    ('24000101', datetime(GETDATE(), '-30 minutes'), 'DIET CHANGED FROM NPO TO SOFT. Start with clear liquids',
     'HN01', 'DEMO-PC', 'RR');

-- 24000104: final notice processed by billing ("P"), good up to 30 minutes ago.
-- 24000090: final notice sent ("F"), not yet cleared by the Recovery Room.
INSERT INTO STATION.TBNURSEDISCHARGENOTICE
    (IDNUM, RECORDSTATUS, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees,
     Remarks, Noticedate, PatientName, PatientType, DischargeNurse, SendUserID, StationID, GoodUpTo,
     RevokeBy, RevokeDate, RevokeReason)
VALUES
    ('24000104', 'P', datetime(GETDATE(), '-180 minutes'), datetime(date(GETDATE())),
     datetime(date(GETDATE()), '-2 days', '+8 hours'), 'HERNIORRHAPHY',
     'INGUINAL HERNIA, RIGHT, STATUS POST HERNIORRHAPHY', 'DR. ALVARO 15000.00, DR. MENDOZA 5000.00',
     'MAY GO HOME', datetime(GETDATE(), '-170 minutes'), 'RAMIREZ, ANTONIO BELLO', 'I',
     'DELA PAZ, HELEN RAMOS', 'HN01', 'RR', datetime(GETDATE(), '-30 minutes'), NULL, NULL, NULL),
    ('24000090', 'F', datetime(GETDATE(), '-90 minutes'), datetime(date(GETDATE())),
     datetime(date(GETDATE()), '-1 day', '+8 hours'), 'OPEN REDUCTION AND INTERNAL FIXATION, LEFT RADIUS',
     'CLOSED FRACTURE, DISTAL RADIUS, LEFT, STATUS POST OPEN REDUCTION AND INTERNAL FIXATION',
     'DR. ALVARO 20000.00, DR. MENDOZA 6000.00', 'FOR FOLLOW-UP AFTER ONE WEEK',
     datetime(GETDATE(), '-60 minutes'), 'FERRER, DANIEL QUINTO', 'I', 'GARCIA, VICTORIA SALAS', 'SV01', 'W3',
     NULL, NULL, NULL, NULL);

INSERT INTO STATION.tbNurseClearance (IDNum, DepartmentID, ClearDate, UserID, Remarks) VALUES
    ('24000104', 'PH', datetime(GETDATE(), '-150 minutes'), 'PH01', 'NO PENDING MEDICINES'),
    ('24000104', 'RR', datetime(GETDATE(), '-120 minutes'), 'HN01', 'CLEARED');
