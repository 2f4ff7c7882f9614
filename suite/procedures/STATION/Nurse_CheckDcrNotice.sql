-- The discharge order (discharge notice) of an admission or visit.
-- params: idnum
SELECT RECORDSTATUS AS RecordStatus, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis,
    MedicalFees, Remarks, Noticedate
FROM STATION..TBNURSEDISCHARGENOTICE
WHERE IDNUM = TRIM(:idnum);
