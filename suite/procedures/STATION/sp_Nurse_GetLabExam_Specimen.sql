-- The specimens a laboratory exam can be taken from, one row each; no row
-- when the exam needs none.
-- params: examid
SELECT s.SpecimenID AS Code, s.Specimen AS Description
FROM BUILD_FILE..tbCoLabExamSpecimen e
JOIN BUILD_FILE..tbCoSpecimen s ON s.SpecimenID = e.SpecimenID
WHERE e.LabExamID = :examid
ORDER BY s.Specimen;
