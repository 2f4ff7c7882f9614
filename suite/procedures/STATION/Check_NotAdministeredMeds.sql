-- The quantity of an item dispensed to an admission that is not administered
-- yet (never below 0); always one row. The mode is accepted and not used.
-- params: idnum, itemid, mode?
SELECT MAX(0,
           COALESCE((SELECT SUM(Quantity) FROM STATION..tbNursePatientMedicines
                     WHERE IDNum = :idnum AND ItemID = :itemid), 0)
         - COALESCE((SELECT SUM(Quantity) FROM STATION..tbNurseAdministeredMeds
                     WHERE IDNum = :idnum AND ItemID = :itemid), 0)) AS Unused;
