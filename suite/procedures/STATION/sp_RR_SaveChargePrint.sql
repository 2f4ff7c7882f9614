-- Adds one stock line of a save to the charge slip print buffer.
-- params: itemid, amount, quantity, revenueid, description
INSERT INTO STATION..tbRRChargePrint (ItemID, Amount, Quantity, RevenueID, Description, ChargeSlip, PackageID)
VALUES (TRIM(:itemid), CAST(:amount AS REAL), CAST(:quantity AS REAL), TRIM(:revenueid), :description, '', '');
