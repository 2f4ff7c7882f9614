-- The x-ray exam catalogue: every exam with its status and whether it is a
-- common exam (listed on the workspace).
-- params:
SELECT Status, XrayExam AS Description, XrayexamID AS Code, Common
FROM BUILD_FILE..tbCoXrayExam;
