-- The bill transactions of an admission for the dialysis fund summary: one
-- row per bill line with its revenue code, item, amount, debit or credit,
-- billing group, location and hemodialysis tag. The second argument (a
-- hospital number) is not used.
-- params: idnum, hospnum
SELECT b.RevenueID, b.ItemID, b.Amount, b.DrCr, b.LGRP, b.LocationID, b.hemorequest
FROM BILLING..tbBillDailyBill b
WHERE b.IDNum = TRIM(:idnum)
ORDER BY b.BillID;
