-- The packages the Recovery Room may charge, by code: code, description and
-- the gross amount (the sum of its items). The kind argument (13) is the
-- Recovery Room's.
-- params: kind
SELECT p.PackageID AS Code, p.Package AS Description,
       COALESCE((SELECT SUM(i.Amount) FROM BUILD_FILE..tbCoADmPackageItems i WHERE i.PackageID = p.PackageID), 0)
           AS Gross
FROM BUILD_FILE..tbCoADmPackage p
WHERE EXISTS (SELECT 1 FROM BUILD_FILE..tbCoADmPackageItems i WHERE i.PackageID = p.PackageID AND i.Kind = :kind)
ORDER BY p.PackageID;
