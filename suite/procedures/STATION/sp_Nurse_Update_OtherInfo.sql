-- Stores the transplant ("0"/"1") and dialysis ("0"/"1"/"2") flags of an
-- admission or visit, adding its extension row when it has none. The patient
-- type is accepted and not used.
-- params: idnum, transplantid, dialysisid, patienttype?
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, transplantID, dialysisID)
VALUES (TRIM(:idnum), :transplantid, :dialysisid)
ON CONFLICT (IDNum) DO UPDATE SET transplantID = excluded.transplantID, dialysisID = excluded.dialysisID;
