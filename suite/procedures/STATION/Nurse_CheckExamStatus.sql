-- The newest request of an item for an admission or visit that is still
-- pending (empty record status), with its request date written
-- "MM/DD/YYYY hh:mm:ss AM/PM"; no row when nothing is pending.
-- params: idnum, itemid, revenueid
SELECT strftime('%m/%d/%Y ', RequestDate)
       || printf('%02d', (CAST(strftime('%H', RequestDate) AS INTEGER) + 11) % 12 + 1)
       || strftime(':%M:%S ', RequestDate)
       || CASE WHEN CAST(strftime('%H', RequestDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END AS Requestdate
FROM STATION..tbNurseCommunicationFile
WHERE IDNum = :idnum
  AND ItemID = :itemid
  AND RevenueID = :revenueid
  AND COALESCE(RecordStatus, '') = ''
ORDER BY RequestDate DESC
LIMIT 1;
