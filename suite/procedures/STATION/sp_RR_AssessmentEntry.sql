-- Writes one cash assessment line (kind "R", open) under its assessment
-- number. The description is the item's own name: the stock item, the
-- doctor or the other-revenue item of the department.
-- params: hospnum, idnum, patientname, transdate, itemid, quantity, assessnum, amount, userid, revenueid
INSERT INTO STATION..tbRRAssessment
    (AssessKind, HospNum, IDNum, PatientName, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
     AssessNum, UserID, StationID, DoctorCode, DoctorName, Remarks, SpecimenID, Status)
VALUES ('R', TRIM(:hospnum), TRIM(:idnum), TRIM(:patientname), todate(:transdate), TRIM(:revenueid),
        TRIM(:itemid),
        COALESCE((SELECT TRIM(COALESCE(m.DrugName, '') || ' ' || COALESCE(m.Description, ''))
                    FROM INVENTORY..tbInvMaster m WHERE m.ItemID = TRIM(:itemid)
                      AND TRIM(:revenueid) NOT IN ('MD')
                      AND NOT EXISTS (SELECT 1 FROM BUILD_FILE..TBCOOTHERREVENUE o
                                      WHERE o.OTHERREVENUEID = TRIM(:itemid) AND o.SectionID = TRIM(:revenueid))),
                 (SELECT TRIM(d.Lastname) || ', ' || TRIM(d.FirstName)
                    FROM BUILD_FILE..tbCoDoctor d WHERE TRIM(:revenueid) = 'MD' AND d.DoctorID = TRIM(:itemid)),
                 (SELECT o.OTHERREVENUE FROM BUILD_FILE..TBCOOTHERREVENUE o
                    WHERE o.OTHERREVENUEID = TRIM(:itemid) AND o.SectionID = TRIM(:revenueid) LIMIT 1),
                 TRIM(:itemid)),
        CAST(:quantity AS REAL), CAST(:amount AS REAL), TRIM(:assessnum), :userid, 'RR', '', '', '', '', '');
