-- The discharge notices of the patients still in the Recovery Room's care,
-- cleared by it or not: notices sent to billing ("F"), in process ("P") or
-- forwarded ("Y") of admissions and visits not yet discharged that went
-- through the Recovery Room (the same patients whose waiting notices
-- spRR_LoadDischargeNoticeCount counts), with the Recovery Room's clearing
-- date (NULL while not cleared), newest notice first. The list starts from
-- the admissions and visits not yet discharged (both indexed on their
-- discharge date), so it stays as short as the ward's census however many
-- notices the years leave behind.
-- params:
WITH incare(IDNum) AS (
    SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL
    UNION
    SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE DischargeDate IS NULL)
SELECT n.PatientName, p.RoomID, n.IDNUM AS IDNum, n.DischargeNurse, n.Noticedate, c.ClearDate
FROM incare i
JOIN STATION..TBNURSEDISCHARGENOTICE n ON n.IDNUM = i.IDNum
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNUM
LEFT JOIN STATION..tbNurseClearance c ON c.IDNum = n.IDNUM AND c.DepartmentID = 'RR'
WHERE n.RECORDSTATUS IN ('F', 'P', 'Y')
  AND (EXISTS (
           SELECT 1 FROM STATION..TBRRSTAY s
           WHERE s.IDnum = n.IDNUM AND s.CancelDateTime IS NULL)
       OR EXISTS (
           SELECT 1 FROM PATIENT_DATA..tbPatientRoomLog l
           LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = l.RoomID
           WHERE l.IDNum = n.IDNUM AND COALESCE(r.StationID, l.StationID) = 'RR')
       OR EXISTS (
           SELECT 1 FROM BUILD_FILE..tbCoRoom r
           WHERE r.RoomID = p.RoomID AND r.StationID = 'RR')
       OR EXISTS (
           SELECT 1 FROM PATIENT_DATA..tbOutPatient o
           WHERE o.IDNum = n.IDNUM AND o.StationID = 'RR')
       OR EXISTS (
           SELECT 1 FROM BILLING..tbBillDailyBill b
           WHERE b.IDNum = n.IDNUM AND b.StationID = 'RR')
       OR EXISTS (
           SELECT 1 FROM BILLING..tbBillOPDailyOut b
           WHERE b.IDNum = n.IDNUM AND b.StationID = 'RR')
       OR EXISTS (
           SELECT 1 FROM STATION..tbNurseLogBook q
           WHERE q.IDNum = n.IDNUM AND q.StationID = 'RR'))
ORDER BY n.Noticedate DESC, n.IDNUM;
