-- Posts a diet for an admission: a diet log row, and the diet code, remarks
-- and extra-meal flag become the admission's current ones (its extension row
-- is added when it has none).
-- params: idnum, hospnum, dietid, transdate, remarks, username, extrameal
INSERT INTO STATION..tbNurseDietLog (IDNum, HospNum, DietID, TransDate, Remarks, UserName, ExtraMeal)
VALUES (TRIM(:idnum), TRIM(:hospnum), TRIM(:dietid), todate(:transdate), :remarks, :username, :extrameal);
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, DietRemarks, ExtraMeal)
VALUES (TRIM(:idnum), TRIM(:dietid), :remarks, :extrameal)
ON CONFLICT (IDNum) DO UPDATE SET DietID = excluded.DietID, DietRemarks = excluded.DietRemarks,
    ExtraMeal = excluded.ExtraMeal;
