-- The items of a package, in their order. Fields by position: mark (empty),
-- item code, revenue code, description, quantity, amount, inventory location,
-- state ("1" taken), a spare field, dosage ID.
-- params: packageid, kind
SELECT '' AS Mark, i.ItemID, i.RevenueID, i.Description, i.Quantity, i.Amount,
       COALESCE(i.LocationID, '') AS LocationID, '1' AS State, '' AS Spare, COALESCE(i.DosageID, '') AS DosageID
FROM BUILD_FILE..tbCoADmPackageItems i
WHERE i.PackageID = TRIM(:packageid) AND i.Kind = :kind
ORDER BY i.SortOrder, i.ItemID;
