-- The rows of one medicine of an admission: date, name, code, quantity,
-- quantity administered and request number.
-- params: idnum, itemid
SELECT P.TransDate AS "Trans. Date", P.Description AS "Drug Name", P.ItemID AS "Drug Code", P.Quantity AS Qty,
       COALESCE((SELECT SUM(A.Quantity) FROM STATION..tbNurseAdministeredMeds A
                 WHERE A.IDNum = P.IDNum AND A.ItemID = P.ItemID AND A.RequestNum = P.RequestNum), 0) AS Administered,
       P.RequestNum AS Requestnum
FROM STATION..tbNursePatientMedicines P
WHERE P.IDNum = TRIM(:idnum) AND P.ItemID = TRIM(:itemid)
ORDER BY P.TransDate, P.RequestNum;
