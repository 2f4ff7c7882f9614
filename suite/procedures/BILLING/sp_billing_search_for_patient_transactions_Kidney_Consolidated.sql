-- The bill transactions of an out-patient visit for the dialysis fund
-- summary, in the shape of sp_billing_search_for_patient_transactions_Kidney.
-- The first argument (a hospital number) is not used.
-- params: hospnum, idnum
SELECT b.RevenueID, b.ItemID, b.Amount, b.DrCr, b.LGRP, b.LocationID, b.hemorequest
FROM BILLING..tbBillOPDailyOut b
WHERE b.IDNum = TRIM(:idnum)
ORDER BY b.BillID;
