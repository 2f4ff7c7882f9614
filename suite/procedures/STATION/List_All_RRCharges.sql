-- The charge lines a station posted to a patient and that are still charged,
-- one row per charge slip and item, oldest first: stock lines from the stock
-- card (issues net of their reversals and returns), service lines from the
-- bills (charges net of their credits). Fields by position: department,
-- item code, description, quantity, amount, charge slip, posting time,
-- station, inventory location (empty for a service), package code, dosage ID.
-- Late charges posted through the receivable update carry the station code
-- "NIC" on their bill rows and are listed with the station's own.
-- params: hospnum, idnum, stationid
SELECT RevenueID, ItemID, Description, Quantity, Amount, ChargeSlip, TransDate, StationID, LocationID,
       PackageID, DosageID
FROM (
    SELECT CASE s.RevenueID WHEN 'PC' THEN 'PH' WHEN 'CC' THEN 'CS' ELSE s.RevenueID END AS RevenueID,
           s.ItemId AS ItemID,
           COALESCE(m.DrugName, s.ItemId) AS Description,
           SUM(s.Quantity) AS Quantity, SUM(s.Amount) AS Amount, s.RefNum AS ChargeSlip,
           MIN(s.TransDate) AS TransDate, MAX(s.StationID) AS StationID, s.LocationID AS LocationID,
           MAX(COALESCE(s.PackageID, '')) AS PackageID, MAX(COALESCE(s.DosageID, '')) AS DosageID
    FROM INVENTORY..tbInvStockcard s
    LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId
    WHERE s.IDNum = TRIM(:idnum) AND COALESCE(s.RefNum, '') <> ''
      AND s.RefNum IN (SELECT i.RefNum FROM INVENTORY..tbInvStockcard i
                       WHERE i.IDNum = TRIM(:idnum) AND i.StationID = TRIM(:stationid)
                         AND COALESCE(i.TransType, 'ISSUED') = 'ISSUED')
    GROUP BY s.RefNum, s.ItemId, s.LocationID,
             CASE s.RevenueID WHEN 'PC' THEN 'PH' WHEN 'CC' THEN 'CS' ELSE s.RevenueID END
    HAVING SUM(s.Quantity) > 0
    UNION ALL
    SELECT b.RevenueID, b.ItemID, MAX(b.Description), SUM(CASE WHEN b.DrCr = 'C' THEN -b.Quantity ELSE b.Quantity END),
           SUM(CASE WHEN b.DrCr = 'C' THEN -b.Amount ELSE b.Amount END), b.Refnum,
           MIN(b.TransDate), MAX(b.StationID), '', MAX(COALESCE(b.PackageID, '')), ''
    FROM (SELECT * FROM BILLING..tbBillDailyBill UNION ALL SELECT * FROM BILLING..tbBillOPDailyOut) b
    WHERE b.IDNum = TRIM(:idnum) AND b.StationID IN (TRIM(:stationid), 'NIC') AND COALESCE(b.LocationID, '') = ''
    GROUP BY b.Refnum, b.RevenueID, b.ItemID
    HAVING SUM(CASE WHEN b.DrCr = 'C' THEN -b.Amount ELSE b.Amount END) > 0
)
ORDER BY TransDate, ChargeSlip, ItemID;
