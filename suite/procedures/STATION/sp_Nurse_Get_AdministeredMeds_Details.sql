-- The administrations recorded for one medicine request of an admission,
-- newest first.
-- params: idnum, itemid, requestnum
SELECT EnteredDate AS "Date/Time Entered", AdministeredDate AS "Date/Time Administered",
       AdministeredBy AS "Administered By", Quantity AS Qty, EnteredBy AS "Entered By"
FROM STATION..tbNurseAdministeredMeds
WHERE IDNum = TRIM(:idnum) AND ItemID = TRIM(:itemid) AND RequestNum = TRIM(:requestnum)
ORDER BY EnteredDate DESC, AdminID DESC;
