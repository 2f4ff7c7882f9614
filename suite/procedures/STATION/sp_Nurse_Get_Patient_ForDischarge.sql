-- The patients of a station ready to be discharged: admissions not yet
-- discharged whose current room belongs to the station and whose discharge
-- notice billing has processed ("P") or forwarded ("Y"). The most overdue
-- first: earliest "Good Up To" first, notices without one last.
-- params: station
SELECT p.IDNum AS "Adm. #",
       p.HospNum AS "Hosp. #",
       COALESCE(RTRIM(m.Lastname || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')),
                n.PatientName) AS "Patient Name",
       n.Noticedate AS "Notice Date",
       n.GoodUpTo AS "Good Up To",
       p.AdmDate AS "Admission Date",
       p.RoomID AS "Room",
       p.AttendingDoctor1 AS "Doctor"
FROM STATION..TBNURSEDISCHARGENOTICE n
JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNUM
JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
WHERE n.RECORDSTATUS IN ('P', 'Y')
  AND p.DischargeDate IS NULL
  AND r.StationID = :station
ORDER BY n.GoodUpTo IS NULL, n.GoodUpTo, n.Noticedate, p.IDNum;
