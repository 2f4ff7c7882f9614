-- The high-alert and refrigerated tags of an item; no row for an unknown code.
-- params: itemid
SELECT COALESCE(HighAlert, 0) AS HighAlert, COALESCE(Refrigerated, 0) AS Refrigerated
FROM INVENTORY..tbInvMaster
WHERE ItemID = TRIM(:itemid);
