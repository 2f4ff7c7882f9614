-- Adds one stock line of a save to the charge slip print buffer, under the
-- save's charge slip number and this workstation (rows buffered more than a
-- day ago are cleared first).
-- params: itemid, amount, quantity, revenueid, description, chargeslip?
DELETE FROM STATION..tbRRChargePrint WHERE BufferedAt < datetime(GETDATE(), '-1 day');
INSERT INTO STATION..tbRRChargePrint
    (ItemID, Amount, Quantity, RevenueID, Description, ChargeSlip, PackageID, Workstation, BufferedAt)
VALUES (TRIM(:itemid), CAST(:amount AS REAL), CAST(:quantity AS REAL), TRIM(:revenueid), :description,
        TRIM(COALESCE(:chargeslip, '')), '', HOST_NAME(), GETDATE());
