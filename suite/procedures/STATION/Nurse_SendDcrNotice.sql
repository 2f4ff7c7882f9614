-- Saves the discharge order of an admission or visit: status "S" keeps it as
-- preliminary data, "F" sends it to billing as the final discharge notice
-- (the notice date is the save's time stamp). An order without an operation
-- procedure is kept without an operation date. A revoked order is written
-- over by the next save.
-- params: idnum, userid, savedate, ordereddate, billupto, operationdate, diagnosis, procedures, medicalfees, remarks, status, patientname, patienttype, stationid
INSERT INTO STATION..TBNURSEDISCHARGENOTICE
    (IDNUM, RECORDSTATUS, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees,
     Remarks, Noticedate, PatientName, PatientType, DischargeNurse, SendUserID, StationID)
VALUES (TRIM(:idnum), :status, todate(:ordereddate), todate(:billupto),
    CASE WHEN TRIM(COALESCE(:procedures, '')) = '' THEN NULL ELSE todate(:operationdate) END,
    :procedures, :diagnosis, :medicalfees, :remarks,
    CASE WHEN :status = 'F' THEN todate(:savedate) ELSE NULL END,
    :patientname, :patienttype, :userid, :userid, :stationid)
ON CONFLICT (IDNUM) DO UPDATE SET RECORDSTATUS = excluded.RECORDSTATUS, OrderedDate = excluded.OrderedDate,
    BillUpTo = excluded.BillUpTo, OperationDate = excluded.OperationDate, Procedures = excluded.Procedures,
    FinalDiagnosis = excluded.FinalDiagnosis, MedicalFees = excluded.MedicalFees, Remarks = excluded.Remarks,
    Noticedate = excluded.Noticedate, PatientName = excluded.PatientName, PatientType = excluded.PatientType,
    DischargeNurse = excluded.DischargeNurse, SendUserID = excluded.SendUserID, StationID = excluded.StationID,
    RevokeBy = NULL, RevokeDate = NULL, RevokeReason = NULL;
