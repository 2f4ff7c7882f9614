-- One discharge notice for the clearing window: the notice with its
-- admission (or visit), the patient, the attending doctor and the Recovery
-- Room's clearance (ClearDate, UserID and ClearRemarks NULL while not
-- cleared); no row when the number has no notice.
-- params: idnum
SELECT COALESCE(p.HospNum, o.HospNum) AS HospNum, n.IDNUM AS IDNum,
    COALESCE(p.AdmDate, o.AdmDate) AS AdmDate, p.RoomID,
    TRIM(d.Lastname || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')) AS Doctor,
    m.Lastname, m.FirstName, m.MiddleName, n.Noticedate, n.OrderedDate, n.DischargeNurse, n.Remarks,
    c.ClearDate, c.UserID, c.Remarks AS ClearRemarks
FROM STATION..TBNURSEDISCHARGENOTICE n
LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = n.IDNUM
LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IDNum = n.IDNUM
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum)
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = COALESCE(p.AttendingDoctor1, o.Doctor1)
LEFT JOIN STATION..tbNurseClearance c ON c.IDNum = n.IDNUM AND c.DepartmentID = 'RR'
WHERE n.IDNUM = TRIM(:idnum);
