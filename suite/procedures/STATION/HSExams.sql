-- The exam catalogue of heart station: the "other revenue" items of
-- section HS, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'HS';
