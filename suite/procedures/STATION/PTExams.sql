-- The exam catalogue of physical therapy: the "other revenue" items of
-- section PT, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'PT';
