-- A row when the item is on the national formulary (PNF) list.
-- params: itemid
SELECT ItemID
FROM BUILD_FILE..tbCoPNF
WHERE ItemID = :itemid;
