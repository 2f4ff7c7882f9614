-- The ultrasound exam catalogue: every exam with its status and whether it is
-- a common exam (listed on the workspace).
-- params:
SELECT Status, UltraExam AS Description, UltraexamID AS Code, Common
FROM BUILD_FILE..tbCoultraExam;
