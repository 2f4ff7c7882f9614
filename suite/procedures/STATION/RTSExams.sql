-- The exam catalogue of pulmonary and respiratory therapy: the "other revenue" items of
-- section PA, each with its status.
-- params:
SELECT Status, OTHERREVENUE AS Description, OTHERREVENUEID AS Code
FROM BUILD_FILE..TBCOOTHERREVENUE
WHERE SectionID = 'PA';
