-- Completes an admission's record: admitting diagnosis and chief complaint
-- in its history row, the diet code in its extension row (each row added
-- when missing).
-- params: idnum, dietid, diagnosis, complaint
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint)
VALUES (TRIM(:idnum), :diagnosis, :complaint)
ON CONFLICT (IDNum) DO UPDATE SET ADMDiagnosis = excluded.ADMDiagnosis, ChiefComplaint = excluded.ChiefComplaint;
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID)
VALUES (TRIM(:idnum), TRIM(:dietid))
ON CONFLICT (IDNum) DO UPDATE SET DietID = excluded.DietID;
