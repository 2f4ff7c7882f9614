-- The exam catalogue of CT scan: the "other revenue" items of
-- section CT, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'CT';
