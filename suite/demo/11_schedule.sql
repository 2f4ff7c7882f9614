-- Demo hospital: operating-room bookings and schedule requests, and a hemodialysis notification.

-- Request 1 (confirmed) is the appendectomy of 24000101 booked today, request 2 is pending.
INSERT INTO SCHEDULE.tbORScheduleRequest
    (IDNum, HospNum, StationID, ScheduleDate, Summary, OperationCode, OperationName, SurgeonID,
     AnesthesiologistID, Remarks, UserID, TransDate, Status, RevokeBy, RevokeDate)
VALUES
    ('24000101', '100001', 'RR', datetime(date(GETDATE()), '+7 hours', '+30 minutes'),
     'Patient Name :DELA CRUZ, JUAN PEDRO Procedure :Appendectomy Surgeon:ALVARO, BENEDICT CRUZ Anesthesiologist :MENDOZA, CLARISSA DEL ROSARIO ',
     'P001', 'Appendectomy', 'D001', 'D002', 'EMERGENCY CASE', 'HN01', datetime(date(GETDATE()), '-1 day', '+18 hours'),
     'Confirmed', NULL, NULL),
    ('24000102', '100002', 'RR', datetime(date(GETDATE()), '+2 days', '+9 hours'),
     'Patient Name :HARTMANN, ELISE MARIE Procedure :Cholecystectomy Surgeon:ALVARO, BENEDICT CRUZ Anesthesiologist :MENDOZA, CLARISSA DEL ROSARIO ',
     'P002', 'Cholecystectomy', 'D001', 'D002', 'AFTER ERCP', 'SN01', datetime(GETDATE(), '-20 minutes'),
     '', NULL, NULL);

-- Two operations today, one tomorrow.
INSERT INTO SCHEDULE.tbORSchedule (RoomID, IDNum, StartTime, Length, Description, CategoryName, RequestID) VALUES
    ('OR-1', '24000101', datetime(date(GETDATE()), '+7 hours', '+30 minutes'), 90,
     'APPENDECTOMY - DELA CRUZ, JUAN PEDRO - DR. ALVARO', 'GENERAL SURGERY', 1),
    ('OR-2', '24000103', datetime(date(GETDATE()), '+8 hours'), 120,
     'CHOLECYSTECTOMY - SALAZAR, ROSARIO LUNA - DR. ALVARO', 'GENERAL SURGERY', NULL),
    ('OR-1', '24000105', datetime(date(GETDATE()), '+1 day', '+9 hours'), 120,
     'AV FISTULA CREATION - MAGBANUA, TERESITA RIVERA - DR. ALVARO', NULL, NULL);

-- Pending hemodialysis notification of 24000105.
INSERT INTO HEMODIALYSIS.tbHemo_Communication
    (HospNum, idnum, Transdate, StationID, RoomID, PatientClass, ScheduleDate, Duration, AccessType,
     DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin, Others, ProtamineSulfate,
     TransactionType, PatientType, recordstatus, RevokeDate)
VALUES
    ('100005', '24000105', datetime(GETDATE(), '-150 minutes'), 'RR', 'RR-05', 'P',
     datetime(date(GETDATE()), '+1 day', '+14 hours'), '4 HOURS', '2', 'DZ01', 'D003', 'D002',
     'CHRONIC KIDNEY DISEASE, STAGE 5', '1', '2000 UNITS BOLUS', 'MONITOR BLOOD SUGAR', '', '1', 'I', '', NULL);
