-- Fills the charge slip print buffer with the stock lines issued under one
-- charge slip (reversals left out), for this workstation: its earlier rows of
-- the slip are replaced, other slips and workstations are left alone. With the nursing switch
-- OnlyShowPackageCSlip on, the lines of a package become one line per
-- package: its description, the summed amount and quantity 1.
-- params: chargeslip
DELETE FROM STATION..tbRRChargePrint
WHERE (ChargeSlip = TRIM(:chargeslip) AND Workstation = HOST_NAME())
   OR BufferedAt < datetime(GETDATE(), '-1 day');
INSERT INTO STATION..tbRRChargePrint
    (ItemID, Amount, Quantity, RevenueID, Description, ChargeSlip, PackageID, Workstation, BufferedAt)
SELECT s.ItemId, s.Amount, s.Quantity, s.RevenueID,
       TRIM(COALESCE(m.DrugName, '') || ' ' || COALESCE(m.Description, '')), s.RefNum, COALESCE(s.PackageID, ''),
       HOST_NAME(), GETDATE()
FROM INVENTORY..tbInvStockcard s
LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId
WHERE s.RefNum = TRIM(:chargeslip) AND s.TransType = 'ISSUED'
  AND NOT (COALESCE(s.PackageID, '') <> ''
           AND EXISTS (SELECT 1 FROM STATION..tbNurseSetup n WHERE n.Field = 'OnlyShowPackageCSlip' AND TRIM(n.value) = '1'))
ORDER BY s.SequenceNumber;
INSERT INTO STATION..tbRRChargePrint
    (ItemID, Amount, Quantity, RevenueID, Description, ChargeSlip, PackageID, Workstation, BufferedAt)
SELECT s.PackageID, SUM(s.Amount), 1, 'PK', COALESCE(p.Description, s.PackageID), s.RefNum, s.PackageID,
       HOST_NAME(), GETDATE()
FROM INVENTORY..tbInvStockcard s
LEFT JOIN INVENTORY..tbInvPackage p ON p.packageid = s.PackageID
WHERE s.RefNum = TRIM(:chargeslip) AND s.TransType = 'ISSUED' AND COALESCE(s.PackageID, '') <> ''
  AND EXISTS (SELECT 1 FROM STATION..tbNurseSetup n WHERE n.Field = 'OnlyShowPackageCSlip' AND TRIM(n.value) = '1')
GROUP BY s.PackageID, s.RefNum, p.Description;
