-- The exam catalogue of audiometry: the "other revenue" items of
-- section AU, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'AU';
