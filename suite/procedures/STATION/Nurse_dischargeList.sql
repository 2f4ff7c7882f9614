-- Prepares the discharged-patients report of a station for one day
-- ("MM/DD/YYYY"): the station's list of that day is replaced by the admissions
-- discharged that day whose last room belonged to the station.
-- params: station, day
DELETE FROM STATION..tbNurseDischargeList
WHERE StationID = :station
  AND ReportDate >= todate(:day) AND ReportDate < datetime(todate(:day), '+1 day');
INSERT INTO STATION..tbNurseDischargeList
    (StationID, ReportDate, IDNum, HospNum, PatientName, RoomID, AdmDate, DischargeDate, Doctor)
SELECT r.StationID, todate(:day), p.IDNum, p.HospNum,
       COALESCE(RTRIM(m.Lastname || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')), ''),
       p.RoomID, p.AdmDate, p.DischargeDate,
       COALESCE(RTRIM(d.Lastname || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')),
                p.AttendingDoctor1)
FROM PATIENT_DATA..tbPatient p
JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDoctor1
WHERE r.StationID = :station
  AND p.DischargeDate >= todate(:day) AND p.DischargeDate < datetime(todate(:day), '+1 day');
