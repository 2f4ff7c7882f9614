-- Prepares the census report of a station for one day ("yyyy/mm/dd"): the
-- station's census of that day is replaced by the admissions that were in a
-- room of the station at some time of that day (admitted by its end, not
-- discharged before it). A patient's rooms are those of the room log, each
-- held until the next transfer; an admission without room log rows holds its
-- current room since admission. A patient who had several rooms of the station
-- that day is listed once, with the last of them.
-- The admissions of the day are found first, through the index on the
-- discharge date (still admitted, or discharged that day or later), and only
-- their room logs are read: the census of a recent day costs what the
-- hospital holds, not what its years of admissions left behind.
-- params: day, station
DELETE FROM PATIENT_DATA..tbAdmCensus
WHERE StationID = :station
  AND ReportDate >= todate(:day) AND ReportDate < datetime(todate(:day), '+1 day');
WITH Stays AS (
    SELECT p.IDNum, p.RoomID, p.AdmDate
    FROM PATIENT_DATA..tbPatient p
    WHERE (p.DischargeDate IS NULL OR p.DischargeDate >= todate(:day))
      AND (p.AdmDate IS NULL OR p.AdmDate < datetime(todate(:day), '+1 day'))
),
Rooms AS (
    SELECT l.IDNum, l.RoomID, l.TransferDate AS Since,
           LEAD(l.TransferDate) OVER (PARTITION BY l.IDNum ORDER BY l.TransferDate, l.LogID) AS Until
    FROM Stays st
    JOIN PATIENT_DATA..tbPatientRoomLog l ON l.IDNum = st.IDNum
    UNION ALL
    SELECT st.IDNum, st.RoomID, st.AdmDate, NULL
    FROM Stays st
    WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientRoomLog l WHERE l.IDNum = st.IDNum)
),
StationRooms AS (
    SELECT rm.IDNum, rm.RoomID, r.StationID,
           ROW_NUMBER() OVER (PARTITION BY rm.IDNum ORDER BY rm.Since DESC) AS Latest
    FROM Rooms rm
    JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = rm.RoomID
    WHERE r.StationID = :station
      AND (rm.Since IS NULL OR rm.Since < datetime(todate(:day), '+1 day'))
      AND (rm.Until IS NULL OR rm.Until > todate(:day))
)
INSERT INTO PATIENT_DATA..tbAdmCensus
    (ReportDate, StationID, IDNum, HospNum, PatientName, RoomID, AdmDate, Doctor, Diagnosis)
SELECT todate(:day), s.StationID, p.IDNum, p.HospNum,
       COALESCE(RTRIM(m.Lastname || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')), ''),
       s.RoomID, p.AdmDate,
       COALESCE(RTRIM(d.Lastname || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')),
                p.AttendingDoctor1),
       h.ADMDiagnosis
FROM StationRooms s
JOIN PATIENT_DATA..tbPatient p ON p.IDNum = s.IDNum
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDoctor1
LEFT JOIN PATIENT_DATA..tbPatientHistory h ON h.IDNum = p.IDNum
WHERE s.Latest = 1;
