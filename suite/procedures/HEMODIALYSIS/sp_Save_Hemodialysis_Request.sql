-- A station's notification for hemodialysis, pending (empty record status)
-- until the dialysis unit takes it or the station revokes it. Texts are
-- stored as sent; the time stamp and the schedule are date texts.
-- params: hospnum, idnum, transdate, stationid, roomid, patientclass, scheduledate, duration, accesstype, dialyzerid, consultantid, residentid, diagnosis, dialysate, heparin, others, protaminesulfate, transactiontype, patienttype
INSERT INTO HEMODIALYSIS..tbHemo_Communication
    (HospNum, idnum, Transdate, StationID, RoomID, PatientClass, ScheduleDate, Duration, AccessType,
     DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin, Others, ProtamineSulfate,
     TransactionType, PatientType, recordstatus)
VALUES
    (:hospnum, :idnum, todate(:transdate), :stationid, :roomid, :patientclass, todate(:scheduledate),
     :duration, :accesstype, :dialyzerid, :consultantid, :residentid, :diagnosis, :dialysate, :heparin,
     :others, :protaminesulfate, :transactiontype, :patienttype, '');
