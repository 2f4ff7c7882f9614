-- Stores the height and weight texts of an admission (its history row) or of
-- a visit (number ending in "B": its extension row); the row is added when
-- missing.
-- params: idnum, height, weight
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, Height, Weight)
SELECT TRIM(:idnum), :height, :weight WHERE substr(TRIM(:idnum), -1) <> 'B'
ON CONFLICT (IDNum) DO UPDATE SET Height = excluded.Height, Weight = excluded.Weight;
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, Height, Weight)
SELECT TRIM(:idnum), :height, :weight WHERE substr(TRIM(:idnum), -1) = 'B'
ON CONFLICT (IDNum) DO UPDATE SET Height = excluded.Height, Weight = excluded.Weight;
