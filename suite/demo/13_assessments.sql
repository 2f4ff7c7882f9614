-- The dialysis fund of 100003 (24000103, the cash-basis patient of the
-- assessments): 5000 granted, 1000 used, and two bill lines and a payment,
-- so that the assessment's CDF summary has figures to show.
INSERT INTO BILLING.tbParsCDFTransaction (hospnum, amount, TransDate, Remarks) VALUES
    ('100003', 5000, datetime(date(GETDATE()), '-20 days', '+10 hours'), 'CDF GRANT');

INSERT INTO BILLING.tbParsCDFUtilized (HospNum, IDNum, Amount, TransDate) VALUES
    ('100003', '24000103', 1000, datetime(date(GETDATE()), '-1 day', '+18 hours'));

INSERT INTO BILLING.tbBillDailyBill
    (Refnum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, Amount, DrCr, TransDate, UserID,
     StationID, RoomID, ARCode, PackageID, LocationID, LGRP, hemorequest, SourceDate, SupervisorID, Remarks)
VALUES
    ('HD000301', '24000103', '100003', 'DI', 'HD01', 'Hemodialysis session', 1, 3500, 'D',
     datetime(date(GETDATE()), '-1 day', '+9 hours'), 'SV01', 'HD', 'RR-03', '', '', '', 'C', 'Y', NULL, NULL, NULL),
    ('OR000301', '24000103', '100003', 'PY', 'PAY', 'Partial payment', 1, 1200, 'C',
     datetime(date(GETDATE()), '-1 day', '+12 hours'), 'SV01', 'BL', 'RR-03', '', '', '', 'D', '', NULL, NULL, NULL);
