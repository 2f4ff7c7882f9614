-- Writes one assessment line (open) under its assessment number: a cash
-- line (kind "R") with the ten first arguments, a clinical-department line
-- (kind "C") when the requesting doctor, the exam's remarks and specimen
-- follow. The description is the item's own name: the stock item, the
-- doctor, the other-revenue item of the department or the exam.
-- params: hospnum, idnum, patientname, transdate, itemid, quantity, assessnum, amount, userid, revenueid, doctorcode?, doctorname?, remarks?, specimenid?
INSERT INTO STATION..tbRRAssessment
    (AssessKind, HospNum, IDNum, PatientName, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
     AssessNum, UserID, StationID, DoctorCode, DoctorName, Remarks, SpecimenID, Status)
VALUES (CASE WHEN :doctorcode IS NULL THEN 'R' ELSE 'C' END, TRIM(:hospnum), TRIM(:idnum), TRIM(:patientname),
        todate(:transdate), TRIM(:revenueid), TRIM(:itemid),
        COALESCE((SELECT TRIM(COALESCE(m.DrugName, '') || ' ' || COALESCE(m.Description, ''))
                    FROM INVENTORY..tbInvMaster m WHERE m.ItemID = TRIM(:itemid)
                      AND TRIM(:revenueid) NOT IN ('MD', 'LB', 'XR', 'US')
                      AND NOT EXISTS (SELECT 1 FROM BUILD_FILE..TBCOOTHERREVENUE o
                                      WHERE o.OTHERREVENUEID = TRIM(:itemid) AND o.SectionID = TRIM(:revenueid))),
                 (SELECT TRIM(d.Lastname) || ', ' || TRIM(d.FirstName)
                    FROM BUILD_FILE..tbCoDoctor d WHERE TRIM(:revenueid) = 'MD' AND d.DoctorID = TRIM(:itemid)),
                 (SELECT o.OTHERREVENUE FROM BUILD_FILE..TBCOOTHERREVENUE o
                    WHERE o.OTHERREVENUEID = TRIM(:itemid) AND o.SectionID = TRIM(:revenueid) LIMIT 1),
                 (SELECT e.LabExam FROM BUILD_FILE..tbCoLabExam e
                    WHERE TRIM(:revenueid) = 'LB' AND e.LabexamID = TRIM(:itemid)),
                 (SELECT e.XrayExam FROM BUILD_FILE..tbCoXrayExam e
                    WHERE TRIM(:revenueid) = 'XR' AND e.XrayexamID = TRIM(:itemid)),
                 (SELECT e.UltraExam FROM BUILD_FILE..tbCoultraExam e
                    WHERE TRIM(:revenueid) = 'US' AND e.UltraexamID = TRIM(:itemid)),
                 TRIM(:itemid)),
        CAST(:quantity AS REAL), CAST(:amount AS REAL), TRIM(:assessnum), :userid, 'RR',
        TRIM(COALESCE(:doctorcode, '')), TRIM(COALESCE(:doctorname, '')), TRIM(COALESCE(:remarks, '')),
        TRIM(COALESCE(:specimenid, '')), '');
