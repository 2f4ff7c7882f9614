-- Demo hospital: medicines and supplies with their stock and prices, the Recovery Room package
-- and its items, and the oxygen tanks' last readings.

INSERT INTO INVENTORY.tbInvGeneric (GenericID, GenericName, ClassificationName) VALUES
    ('G001', 'PARACETAMOL', 'ANALGESIC'),
    ('G002', 'KETOROLAC', 'ANALGESIC'),
    ('G003', 'INSULIN REGULAR', 'ANTIDIABETIC'),
    ('G004', 'ONDANSETRON', 'ANTIEMETIC'),
    ('G005', 'CEFAZOLIN', 'ANTIBIOTIC');

-- ClassificationCode "I" = injectables, "O" = oral medicines, "S" = medical supplies.
INSERT INTO INVENTORY.tbInvMaster
    (ItemID, DrugName, Description, GenericID, ClassificationCode, Classification, Status,
     HighAlert, Refrigerated, DefaultDosageID)
VALUES
    ('10001', 'PARACETAMOL', '500 MG TABLET', 'G001', 'O', 'ORAL', 0, 0, 0, 'TID'),
    ('10002', 'KETOROLAC', '30 MG AMPOULE', 'G002', 'I', 'INJECTABLE', 0, 1, 0, 'PRN'),
    ('10003', 'INSULIN REGULAR', '10 ML VIAL', 'G003', 'I', 'INJECTABLE', 0, 1, 1, 'PRN'),
    ('10004', 'ONDANSETRON', '4 MG AMPOULE', 'G004', 'I', 'INJECTABLE', 0, 0, 0, 'PRN'),
    ('10005', 'CEFAZOLIN', '1 G VIAL', 'G005', 'I', 'INJECTABLE', 0, 0, 0, 'TID'),
    ('20001', 'IV ADMINISTRATION SET', 'ADULT', '', 'S', 'MEDICAL SUPPLY', 0, 0, 0, ''),
    ('20002', 'SYRINGE', '5 ML', '', 'S', 'MEDICAL SUPPLY', 0, 0, 0, ''),
    ('20003', 'GAUZE PAD', '4X4', '', 'S', 'MEDICAL SUPPLY', 0, 0, 0, ''),
    ('20004', 'OXYGEN NASAL CANNULA', 'ADULT', '', 'S', 'MEDICAL SUPPLY', 0, 0, 0, ''),
    ('20005', 'FOLEY CATHETER', '16 FR', '', 'S', 'MEDICAL SUPPLY', 0, 0, 0, '');

-- Cefazolin is out of stock. Company prices only where the table shows one.
INSERT INTO INVENTORY.tbInvStock (LocationID, ItemID, OnHand, SellingPriceIn, SellingPriceOut, CompanyPrice) VALUES
    ('20', '10001', 500, 5, 6, 4.5),
    ('20', '10002', 40, 85, 95, 80),
    ('20', '10003', 10, 450, 480, NULL),
    ('20', '10004', 30, 120, 130, 110),
    ('20', '10005', 0, 150, 165, NULL),
    ('21', '20001', 200, 60, 70, 55),
    ('21', '20002', 1000, 8, 10, 7),
    ('21', '20003', 300, 3, 4, NULL),
    ('21', '20004', 50, 45, 50, NULL),
    ('21', '20005', 5, 180, 200, NULL);

INSERT INTO INVENTORY.tbInvPackage
    (packageid, Description, RateA, RateB, RateC, RateD, RateE, GrossAmount, Category, Status)
VALUES
    ('PK01', 'Recovery room basic package', 3000, 3500, 4000, 4500, 5000, 5000, 13, 'A');

INSERT INTO INVENTORY.tbInvPackageItems
    (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, DosageID)
VALUES
    ('PK01', '20001', 'CS', 'IV ADMINISTRATION SET ADULT', 1, 60, '21', ''),
    ('PK01', '20002', 'CS', 'SYRINGE 5 ML', 3, 24, '21', ''),
    ('PK01', '10001', 'PH', 'PARACETAMOL 500 MG TABLET', 6, 30, '20', 'TID'),
    ('PK01', 'R001', 'RR', 'Recovery room fee', 1, 1200, '', '');

-- Oxygen tanks (numeric tank numbers) with their last pressure readings 2000 and 1500.
INSERT INTO INVENTORY.tbCSROxygen
    (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum, Quantity, Amount, UserID, StationID)
VALUES
    ('O001', '101', datetime(GETDATE(), '-7 days'), 2200, 2200, '', '', 0, 0, 'CS01', 'CS'),
    ('O001', '101', datetime(GETDATE(), '-2 days'), 2200, 2000, '', '', 0, 0, 'CS01', 'CS'),
    ('O001', '102', datetime(GETDATE(), '-3 days'), 1800, 1800, '', '', 0, 0, 'CS01', 'CS'),
    ('O001', '102', datetime(GETDATE(), '-1 day'), 1800, 1500, '', '', 0, 0, 'CS01', 'CS');
