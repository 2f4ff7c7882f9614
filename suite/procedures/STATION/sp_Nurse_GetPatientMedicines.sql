-- The medicines of an admission with the quantity administered so far.
-- params: idnum
SELECT P.ItemID AS Code, P.Description, P.Dosage, P.Quantity AS Qty,
       COALESCE((SELECT SUM(A.Quantity) FROM STATION..tbNurseAdministeredMeds A
                 WHERE A.IDNum = P.IDNum AND A.ItemID = P.ItemID AND A.RequestNum = P.RequestNum), 0) AS Administered,
       P.RequestNum AS Requestnum, P.QtyFromPatient AS QtyFromPx, P.OrderedDate
FROM STATION..tbNursePatientMedicines P
WHERE P.IDNum = TRIM(:idnum)
ORDER BY P.Description, P.TransDate, P.RequestNum;
