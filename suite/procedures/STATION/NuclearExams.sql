-- The exam catalogue of nuclear medicine: the "other revenue" items of
-- section NU, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'NU';
