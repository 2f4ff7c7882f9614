-- The station's requests made at one time (a send of the orders cart): what
-- the laboratory prints for the ward. No side effect.
-- params: transdate, stationid
SELECT RequestNum, IDNum, RevenueID, ItemID, Description, Stat, SectionID, SpecimenID
FROM STATION..tbNurseCommunicationFile
WHERE RequestDate = todate(:transdate) AND StationID = :stationid
ORDER BY CAST(RequestNum AS INTEGER);
