-- How many discharge notices wait for the Recovery Room: notices sent to
-- billing ("F"), in process ("P") or forwarded ("Y") that the Recovery Room
-- has not cleared yet, of admissions and visits not yet discharged that went
-- through the Recovery Room. A patient went through it when a stay was
-- entered for him (and not reset), when one of his rooms (the current one or
-- one of the room log) belongs to station RR, when his visit was at RR, or
-- when the station charged or requested something for him. The count starts
-- from the admissions and visits not yet discharged, as the list does, so the
-- minute's poll does not walk the notices of patients long gone.
-- params:
WITH incare(IDNum) AS (
    SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE DischargeDate IS NULL
    UNION
    SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE DischargeDate IS NULL)
SELECT COUNT(*) AS RecCount
FROM incare i
JOIN STATION..TBNURSEDISCHARGENOTICE n ON n.IDNUM = i.IDNum
WHERE n.RECORDSTATUS IN ('F', 'P', 'Y')
  AND NOT EXISTS (
      SELECT 1 FROM STATION..tbNurseClearance c
      WHERE c.IDNum = n.IDNUM AND c.DepartmentID = 'RR')
  AND (EXISTS (
           SELECT 1 FROM STATION..TBRRSTAY s
           WHERE s.IDnum = n.IDNUM AND s.CancelDateTime IS NULL)
       OR EXISTS (
           SELECT 1 FROM PATIENT_DATA..tbPatientRoomLog l
           LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = l.RoomID
           WHERE l.IDNum = n.IDNUM AND COALESCE(r.StationID, l.StationID) = 'RR')
       OR EXISTS (
           SELECT 1 FROM PATIENT_DATA..tbPatient p
           JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
           WHERE p.IDNum = n.IDNUM AND r.StationID = 'RR')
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
           WHERE q.IDNum = n.IDNUM AND q.StationID = 'RR'));
