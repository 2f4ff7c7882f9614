-- The requests of an admission that no department has processed yet (empty
-- record status); return notices ("PC", "CC") are not requests.
-- params: idnum
SELECT RequestNum, RevenueID, ItemID, Description, RequestDate
FROM STATION..tbNurseCommunicationFile
WHERE IDNum = TRIM(:idnum)
  AND COALESCE(RecordStatus, '') = ''
  AND COALESCE(RevenueID, '') NOT IN ('PC', 'CC')
ORDER BY RequestDate;
