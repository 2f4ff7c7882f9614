-- The company price of an item at an inventory location; no row when the
-- location does not stock it or has no company price for it.
-- params: itemid, locationid
SELECT CompanyPrice
FROM INVENTORY..tbInvStock
WHERE ItemID = TRIM(:itemid) AND LocationID = TRIM(:locationid) AND CompanyPrice IS NOT NULL;
