-- Demo hospital: doctors and fees, companies, revenue codes and AR codes, exams of every
-- department, services, diets, dosages, packages, HMO rates, the formulary list, ICD-10 codes
-- and dialyzers. Prices are per rate letter A..H.

INSERT INTO BUILD_FILE.tbCoDoctor
    (DoctorID, Lastname, FirstName, MiddleName, Specialty,
     RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status)
VALUES
    ('D001', 'ALVARO', 'BENEDICT', 'CRUZ', 'SURGERY', 3000, 3500, 4000, 4500, 5000, 6000, 7000, 3500, 'A'),
    ('D002', 'MENDOZA', 'CLARISSA', 'DEL ROSARIO', 'ANESTHESIOLOGY', 2500, 3000, 3500, 4000, 4500, 5000, 6000, 3000, 'A'),
    ('D003', 'VILLANUEVA', 'ERNESTO', 'GO', 'INTERNAL MEDICINE', 1000, 1200, 1500, 1800, 2000, 2500, 3000, 1200, 'A'),
    ('D004', 'NAVARRO', 'FELICIDAD', 'ONG', 'RADIOLOGY', 800, 900, 1000, 1100, 1200, 1500, 1800, 900, 'A'),
    ('D005', 'TORRES', 'GREGORIO', 'UY', 'CARDIOLOGY', 1500, 1800, 2000, 2200, 2500, 3000, 3500, 1800, 'A');

-- D003 has no fee schedule: his fee is priced by rate letter.
INSERT INTO BUILD_FILE.tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES
    ('D001', 'Minor procedure', 1500, 1),
    ('D001', 'Major procedure', 5000, 1);

INSERT INTO BUILD_FILE.TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES
    ('H001', 'DEMO HEALTH PLAN', 'P'),
    ('K001', 'DEMO MANUFACTURING', '');

-- Revenue codes: RR, PH, CS, OX, MD are charged by the Recovery Room; LB..NE are the clinical
-- departments of the clinical assessment; PT..WC are the other-exam list.
INSERT INTO BUILD_FILE.tbCoRevenueCode
    (RevenueID, Revenue, LocationID, StockCardRevenueID, IsRRCharging, IsClinicalDept, IsOtherExamDept, SortOrder)
VALUES
    ('RR', 'RECOVERY ROOM', '', '', 1, 0, 0, 1),
    ('PH', 'PHARMACY', '20', 'PH', 1, 0, 0, 2),
    ('CS', 'CENTRAL SUPPLY', '21', 'CS', 1, 0, 0, 3),
    ('OX', 'OXYGEN', '', '', 1, 0, 0, 4),
    ('MD', 'PROFESSIONAL FEE', '', '', 1, 0, 0, 5),
    ('LB', 'LABORATORY', '', '', 0, 1, 0, 10),
    ('XR', 'X-RAY', '', '', 0, 1, 0, 11),
    ('US', 'ULTRASOUND', '', '', 0, 1, 0, 12),
    ('CT', 'CT SCAN', '', '', 0, 1, 1, 13),
    ('PT', 'PHYSICAL THERAPY', '', '', 0, 1, 1, 14),
    ('PA', 'PULMONARY', '', '', 0, 1, 1, 15),
    ('HS', 'HEART STATION', '', '', 0, 1, 1, 16),
    ('NU', 'NUCLEAR MEDICINE', '', '', 0, 1, 1, 17),
    ('NE', 'NEUROLOGY', '', '', 0, 1, 1, 18),
    ('AU', 'AUDIOMETRY', '', '', 0, 0, 1, 19),
    ('MI', 'MRI', '', '', 0, 0, 1, 20),
    ('WC', 'WOMEN CARE CENTER', '', '', 0, 0, 1, 21),
    ('DT', 'DIETARY', '', '', 0, 0, 0, 30),
    ('OR', 'OPERATING ROOM', '', '', 0, 0, 0, 31);

INSERT INTO BUILD_FILE.tbCoARCode (RevenueID, ClassCode, TypeCode, ARCode) VALUES
    ('RR', 'NIC', '1', 'RR-NIC1'),
    ('RR', 'NIC', '2', 'RR-NIC2'),
    ('RR', 'NIC', '3', 'RR-NIC3'),
    ('RR', 'ICU', '1', 'RR-ICU1'),
    ('RR', 'ICU', '2', 'RR-ICU2'),
    ('RR', 'ICU', '3', 'RR-ICU3'),
    ('RR', 'ERM', '1', 'RR-ERM1'),
    ('RR', 'ERM', '2', 'RR-ERM2'),
    ('RR', 'ERM', '3', 'RR-ERM3'),
    ('PH', 'NIC', '1', 'PH-NIC1'),
    ('PH', 'NIC', '2', 'PH-NIC2'),
    ('PH', 'NIC', '3', 'PH-NIC3'),
    ('PH', 'ICU', '1', 'PH-ICU1'),
    ('PH', 'ICU', '2', 'PH-ICU2'),
    ('PH', 'ICU', '3', 'PH-ICU3'),
    ('PH', 'ERM', '1', 'PH-ERM1'),
    ('PH', 'ERM', '2', 'PH-ERM2'),
    ('PH', 'ERM', '3', 'PH-ERM3'),
    ('CS', 'NIC', '1', 'CS-NIC1'),
    ('CS', 'NIC', '2', 'CS-NIC2'),
    ('CS', 'NIC', '3', 'CS-NIC3'),
    ('CS', 'ICU', '1', 'CS-ICU1'),
    ('CS', 'ICU', '2', 'CS-ICU2'),
    ('CS', 'ICU', '3', 'CS-ICU3'),
    ('CS', 'ERM', '1', 'CS-ERM1'),
    ('CS', 'ERM', '2', 'CS-ERM2'),
    ('CS', 'ERM', '3', 'CS-ERM3'),
    ('OX', 'NIC', '1', 'OX-NIC1'),
    ('OX', 'NIC', '2', 'OX-NIC2'),
    ('OX', 'NIC', '3', 'OX-NIC3'),
    ('OX', 'ICU', '1', 'OX-ICU1'),
    ('OX', 'ICU', '2', 'OX-ICU2'),
    ('OX', 'ICU', '3', 'OX-ICU3'),
    ('OX', 'ERM', '1', 'OX-ERM1'),
    ('OX', 'ERM', '2', 'OX-ERM2'),
    ('OX', 'ERM', '3', 'OX-ERM3'),
    ('MD', 'NIC', '1', 'MD-NIC1'),
    ('MD', 'NIC', '2', 'MD-NIC2'),
    ('MD', 'NIC', '3', 'MD-NIC3'),
    ('MD', 'ICU', '1', 'MD-ICU1'),
    ('MD', 'ICU', '2', 'MD-ICU2'),
    ('MD', 'ICU', '3', 'MD-ICU3'),
    ('MD', 'ERM', '1', 'MD-ERM1'),
    ('MD', 'ERM', '2', 'MD-ERM2'),
    ('MD', 'ERM', '3', 'MD-ERM3');

INSERT INTO BUILD_FILE.tbCoLabSection (SectionID, Section) VALUES
    ('HEM', 'HEMATOLOGY'),
    ('CHE', 'BLOOD CHEMISTRY'),
    ('CM', 'CLINICAL MICROSCOPY'),
    ('MIC', 'MICBIOLOGY');

INSERT INTO BUILD_FILE.tbCoSpecimen (SpecimenID, Specimen) VALUES
    ('01', 'Blood'),
    ('02', 'Urine'),
    ('03', 'Swab');

INSERT INTO BUILD_FILE.tbCoLabExam
    (LabexamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH,
     stat, Isprocedure, Openquantity, MaxQty, Status, Common)
VALUES
    ('1001', 'CBC', 'HEM', 250, 275, 300, 325, 350, 375, 400, 450, '', 0, 0, 1, 'A', 'Y'),
    ('1002', 'Urinalysis', 'CM', 120, 130, 140, 150, 160, 170, 180, 200, '', 0, 0, 1, 'A', 'Y'),
    ('1003', 'FBS', 'CHE', 150, 165, 180, 195, 210, 225, 240, 270, 'Y', 0, 0, 1, 'A', 'Y'),
    ('1004', 'Electrolytes', 'CHE', 600, 650, 700, 750, 800, 850, 900, 1000, '', 0, 0, 1, 'A', 'Y'),
    ('1005', 'Sodium', 'CHE', 300, 325, 350, 375, 400, 425, 450, 500, '', 0, 0, 1, 'A', 'Y'),
    ('1006', 'Potassium', 'CHE', 300, 325, 350, 375, 400, 425, 450, 500, '', 0, 0, 1, 'A', 'Y'),
    ('1007', 'Blood culture', 'MIC', 900, 950, 1000, 1050, 1100, 1150, 1200, 1300, 'N', 0, 0, 1, 'A', 'Y'),
    ('1008', 'Wound swab', 'MIC', 350, 375, 400, 425, 450, 475, 500, 550, '', 1, 1, 3, 'A', 'Y');

INSERT INTO BUILD_FILE.tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES
    ('1001', '01'),
    ('1002', '02'),
    ('1003', '01'),
    ('1004', '01'),
    ('1005', '01'),
    ('1006', '01'),
    ('1007', '01'),
    ('1007', '03'),
    ('1008', '03');

-- Electrolytes is a profile of Sodium and Potassium.
INSERT INTO BUILD_FILE.tbCoLabProfile (ProfileID, ExamID) VALUES
    ('1004', '1005'),
    ('1004', '1006');

INSERT INTO BUILD_FILE.tbCoXrayExam
    (XrayexamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH,
     Isprocedure, Openquantity, MaxQty, Status, Common)
VALUES
    ('2001', 'Chest PA', 400, 440, 480, 520, 560, 600, 640, 700, 0, 0, 1, 'A', 'Y'),
    ('2002', 'Skull AP/Lateral', 700, 750, 800, 850, 900, 950, 1000, 1100, 1, 1, 2, 'A', 'Y'),
    ('2003', 'Abdomen supine', 500, 550, 600, 650, 700, 750, 800, 880, 0, 0, 1, 'A', 'Y');

INSERT INTO BUILD_FILE.tbCoultraExam
    (UltraexamID, UltraExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH,
     Isprocedure, Openquantity, MaxQty, Status, Common)
VALUES
    ('3001', 'Whole abdomen', 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2600, 0, 0, 1, 'A', 'Y'),
    ('3002', 'Pelvic', 1200, 1300, 1400, 1500, 1600, 1700, 1800, 2000, 0, 0, 1, 'A', 'Y');

INSERT INTO BUILD_FILE.TBCOOTHERREVENUE
    (OTHERREVENUEID, OTHERREVENUE, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status, Common)
VALUES
    ('4001', 'CT brain plain', 'CT', 4500, 4700, 4900, 5100, 5300, 5500, 5700, 6000, 'A', 'Y'),
    ('5001', 'Chest physiotherapy', 'PT', 350, 375, 400, 425, 450, 475, 500, 550, 'A', 'Y'),
    ('5101', 'Arterial blood gas', 'PA', 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1600, 'A', 'Y'),
    ('5102', 'Nebulization', 'PA', 150, 160, 170, 180, 190, 200, 210, 230, 'A', 'Y'),
    ('5201', 'Pure tone audiometry', 'AU', 800, 850, 900, 950, 1000, 1050, 1100, 1200, 'A', 'Y'),
    ('5301', 'ECG', 'HS', 300, 325, 350, 375, 400, 425, 450, 500, 'A', 'Y'),
    ('5302', '2D echo', 'HS', 2500, 2600, 2700, 2800, 2900, 3000, 3100, 3300, 'A', 'Y'),
    ('5303', 'Cardiac package', 'HS', 3500, 3650, 3800, 3950, 4100, 4250, 4400, 4700, 'A', 'Y'),
    ('5401', 'Thyroid scan', 'NU', 3000, 3150, 3300, 3450, 3600, 3750, 3900, 4200, 'A', 'Y'),
    ('5501', 'EEG', 'NE', 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2800, 'A', 'Y'),
    ('5601', 'MRI brain', 'MI', 9000, 9300, 9600, 9900, 10200, 10500, 10800, 11500, 'A', 'Y'),
    ('5701', 'Mammography', 'WC', 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2300, 'A', 'Y'),
    ('O001', 'Oxygen per PSI', 'OX', 0.5, 0.5, 0.55, 0.55, 0.6, 0.6, 0.65, 0.7, 'A', 'Y'),
    ('R001', 'Recovery room fee', 'RR', 1000, 1200, 1500, 1800, 2500, 4000, 6000, 1400, 'A', 'Y'),
    ('R002', 'Cardiac monitoring', 'RR', 500, 550, 600, 650, 700, 750, 800, 600, 'A', 'Y'),
    ('P001', 'Appendectomy', 'OR', 15000, 16000, 17000, 18000, 19000, 20000, 21000, 18000, 'A', 'Y'),
    ('P002', 'Cholecystectomy', 'OR', 25000, 26000, 27000, 28000, 29000, 30000, 31000, 28000, 'A', 'Y');

INSERT INTO BUILD_FILE.tbCoDiet (DietID, Diet, Remarks) VALUES
    ('REG', 'Regular', 'Regular diet'),
    ('SOFT', 'Soft', 'Soft diet, low residue'),
    ('NPO', 'Nothing by mouth', 'No food or drink'),
    ('CLR', 'Clear liquids', 'Clear liquids only'),
    ('DM', 'Diabetic', '1800 kcal diabetic diet');

INSERT INTO BUILD_FILE.tbCoDosage (DosageID, Dosage, Frequency) VALUES
    ('OD', 'Once a day', 1),
    ('BID', 'Twice a day', 2),
    ('TID', 'Three times a day', 3),
    ('QID', 'Four times a day', 4),
    ('PRN', 'As needed', 0);

INSERT INTO BUILD_FILE.tbCoADmPackage (PackageID, Package) VALUES
    ('AP01', 'Surgical package');

INSERT INTO BUILD_FILE.tbExecPackageCode (PackageID, Description) VALUES
    ('EX01', 'Executive check-up');

INSERT INTO BUILD_FILE.tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES
    ('RR', 'R001', 'B', 1100),
    ('RR', 'R001', 'C', 1350),
    ('LB', '1001', 'B', 240),
    ('LB', '1001', 'C', 260);

INSERT INTO BUILD_FILE.tbCoPNF (ItemID) VALUES
    ('10001'),
    ('10002'),
    ('10004');

INSERT INTO BUILD_FILE.tbCoICD10 (ICDCode, Description) VALUES
    ('E11.9', 'Type 2 diabetes mellitus without complications'),
    ('I10', 'Essential (primary) hypertension'),
    ('J18.9', 'Pneumonia, unspecified organism'),
    ('K35.8', 'Acute appendicitis, other and unspecified'),
    ('K40.9', 'Unilateral inguinal hernia, without obstruction or gangrene'),
    ('K80.2', 'Calculus of gallbladder without cholecystitis'),
    ('N18.5', 'Chronic kidney disease, stage 5'),
    ('R50.9', 'Fever, unspecified'),
    ('S52.5', 'Fracture of lower end of radius');

INSERT INTO HEMODIALYSIS.tbHemoDialyzer (DialyzerID, Description) VALUES
    ('DZ01', 'Low-flux 1.3 m2'),
    ('DZ02', 'High-flux 1.8 m2');

-- Items of the Recovery Room packages: a surgical package with a recovery
-- room fee, medicines and supplies, and a second package for monitoring.
INSERT INTO BUILD_FILE.tbCoADmPackage (PackageID, Package) VALUES
    ('AP02', 'Post-op monitoring package');
INSERT INTO BUILD_FILE.tbCoADmPackageItems
    (PackageID, ItemID, RevenueID, Description, Quantity, Amount, LocationID, DosageID, Kind, SortOrder)
VALUES
    ('AP01', 'R001', 'RR', 'Recovery room fee', 1, 1000, '', '', 13, 1),
    ('AP01', '10002', 'PH', 'KETOROLAC', 2, 160, '20', 'PRN', 13, 2),
    ('AP01', '20002', 'CS', 'SYRINGE', 4, 28, '21', '', 13, 3),
    ('AP01', '20003', 'CS', 'GAUZE PAD', 10, 25, '21', '', 13, 4),
    ('AP02', 'R002', 'RR', 'Cardiac monitoring', 1, 500, '', '', 13, 1),
    ('AP02', '20004', 'CS', 'OXYGEN NASAL CANNULA', 1, 40, '21', '', 13, 2);
