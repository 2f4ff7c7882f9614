-- Prepares the discharged-patients report of a station for one day
-- ("MM/DD/YYYY"): the station's list is replaced by the admissions discharged
-- that day whose last room belonged to the station. The table holds each
-- station's list of the day it last prepared, which is what the report shows;
-- the lists of earlier days go (the admissions keep their discharge dates).
-- The day's discharges are read first (CROSS JOIN keeps that order), through
-- the index on the discharge date: a room's admissions of all years are never
-- walked.
-- params: station, day
DELETE FROM STATION..tbNurseDischargeList
WHERE StationID = :station;
INSERT INTO STATION..tbNurseDischargeList
    (StationID, ReportDate, IDNum, HospNum, PatientName, RoomID, AdmDate, DischargeDate, Doctor)
SELECT r.StationID, todate(:day), p.IDNum, p.HospNum,
       COALESCE(RTRIM(m.Lastname || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')), ''),
       p.RoomID, p.AdmDate, p.DischargeDate,
       COALESCE(RTRIM(d.Lastname || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')),
                p.AttendingDoctor1)
FROM PATIENT_DATA..tbPatient p
CROSS JOIN BUILD_FILE..tbCoRoom r
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDoctor1
WHERE p.DischargeDate >= todate(:day) AND p.DischargeDate < datetime(todate(:day), '+1 day')
  AND r.RoomID = p.RoomID AND r.StationID = :station;
