-- The newest time today (by the suite's clock) at which an item was processed
-- for an admission or visit (a request of the department with record status
-- "X") or posted to it (a stock-card issue or a bill charge of the
-- department), written "MM/DD/YYYY hh:mm:ss AM/PM"; no row when none today.
-- params: idnum, itemid, revenueid
SELECT strftime('%m/%d/%Y ', WhenDone)
       || printf('%02d', (CAST(strftime('%H', WhenDone) AS INTEGER) + 11) % 12 + 1)
       || strftime(':%M:%S ', WhenDone)
       || CASE WHEN CAST(strftime('%H', WhenDone) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END AS ProcessDate
FROM (
    SELECT ProcessDate AS WhenDone
    FROM STATION..tbNurseCommunicationFile
    WHERE IDNum = :idnum AND ItemID = :itemid AND RevenueID = :revenueid
      AND RecordStatus = 'X' AND date(ProcessDate) = date(GETDATE())
    UNION ALL
    SELECT TransDate
    FROM INVENTORY..tbInvStockcard
    WHERE IDNum = :idnum AND ItemId = :itemid AND RevenueID = :revenueid
      AND TransType = 'ISSUED' AND date(TransDate) = date(GETDATE())
    UNION ALL
    SELECT TransDate
    FROM BILLING..tbBillDailyBill
    WHERE IDNum = :idnum AND ItemID = :itemid AND RevenueID = :revenueid
      AND DrCr = 'D' AND date(TransDate) = date(GETDATE())
    UNION ALL
    SELECT TransDate
    FROM BILLING..tbBillOPDailyOut
    WHERE IDNum = :idnum AND ItemID = :itemid AND RevenueID = :revenueid
      AND DrCr = 'D' AND date(TransDate) = date(GETDATE())
) AS Done
ORDER BY WhenDone DESC
LIMIT 1;
