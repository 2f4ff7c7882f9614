-- Records one package item that was left out of a charge slip.
-- params: idnum, locationid, packageid, itemid, description, quantity, amount, userid, chargeslip
INSERT INTO STATION..tbRRPackageItemsUnused
    (IDNum, LocationID, PackageID, ItemID, Description, Quantity, Amount, UserID, ChargeSlip, TransDate)
VALUES (TRIM(:idnum), TRIM(:locationid), TRIM(:packageid), TRIM(:itemid), :description,
        CAST(NULLIF(TRIM(:quantity), '') AS REAL), CAST(NULLIF(TRIM(:amount), '') AS REAL), :userid,
        TRIM(:chargeslip), GETDATE());
