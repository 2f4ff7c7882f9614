-- The laboratory's exam catalogue: every exam with its status, its section
-- and whether it is a common exam (listed on the workspace).
-- params:
SELECT Status, LabExam AS Description, LabSectionID AS sectioncode, LabexamID AS Code, Common
FROM BUILD_FILE..tbCoLabExam;
