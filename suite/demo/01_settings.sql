-- Demo hospital: hospital identity and switches, nursing settings, key/value settings and the
-- counters of every numbering scheme.

INSERT INTO PATIENT_DATA.tbHospitalInfo (
    Company, Address1, Bygeneric, MTSServerName, IsNursePrint, PhoneNum, clientname,
    IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, IsCTDirectCharging, IsHSDirectCharging,
    IsShowAmount, IsPrintChargeSlip, ISAllowNursePostChargesIfCashBasis,
    IsAllowSupervisorCodeForCancellationOfCharges, IsAllowClinicalAssessmentWithoutValidation,
    IsAllowEntryOfReasonForCancellation, IsAllowByPassClinicalDepartmentCashBasis,
    PSIOxygenComputationType, isstat, isAllowEditAmount, blnRequireRadioReason, AllowZeroOnHand,
    isCompanyPrice, HighAlert, IsAllowPostReturnMedicinesInRR, OPDPAssword)
VALUES (
    'DEMO GENERAL HOSPITAL', '1 Example Street, Demo City', 0, 'LOCAL', 1, '555-0100', 'DEMO',
    1, 0, 0, 0, 0,
    1, 1, 0,
    0, 0,
    1, 1,
    1, 1, 0, 0, 1,
    1, 1, 1, 'demo');

INSERT INTO STATION.tbNursing_Settings (
    AssessmentMaxItems, NoRequestingAfterFinalNotice, ValidateUnusedMedClearance, PrintPHCSRequest,
    PHQtyBaseFrequency, AppendDrugDescCharge, RRNoPreprinted)
VALUES (10, 1, 1, 1, 0, 0, 1);

-- Every key the program knows. Switches are on only for "1", texts are taken when not empty.
INSERT INTO STATION.tbNurseSetup (Field, value) VALUES
    ('RRAllowInternationalRate', '1'),
    ('RRShowUserLogs', '0'),
    ('BirCSlipFormat', ''),
    ('FifteenCSlipFormat', '0'),
    ('CSlipFormat', ''),
    ('RRShowCF4', '0'),
    ('CF4RequireStart', '2024-01-01'),
    ('NoPNFByPass', '0'),
    ('CheckPNF', '1'),
    ('RRChangeNamePACU', '0'),
    ('RRHideORScheduleTab', '0'),
    ('DisableLBCancellation', '0'),
    ('RRHMORateByRoomClass', '0'),
    ('EnableRRHMORate', '1'),
    ('RRDisableDcrOrder', '0'),
    ('NurseHideCSPHRequestAmt', '0'),
    ('RRNoDefaultDosage', '0'),
    ('ClinAssessRequireDx', '0'),
    ('HidePackageItemPrice', '0'),
    ('OnlyShowPackageCSlip', '0'),
    ('DontMixPackages', '0'),
    ('NoDirectReturnSupplies', '0'),
    ('RRSupplyRateBasePType', '0'),
    ('NoPackageRevoke', '0'),
    ('NoPackageItemExclude', '0'),
    ('RRAllowRequestPersonalPx', '0'),
    ('InventoryRoomClassRate', '0'),
    ('DisablePackageIfNotTagged', '0'),
    ('RRAllowPostChargeCashBasisPx', '0'),
    ('EnablePulmoResultPrint', '0'),
    ('RRSupervisorEditAmountPostCharge', '0'),
    ('RRShowDosagePostMedicines', '1'),
    ('NurseShowDosage', '0'),
    ('NurseShowRoute', '0');

-- Counters. Charge slips start at C1001R (C1002R is already used by a bill row, so the second
-- save of the demo skips to C1003R), assessments at RR5001, transcriptions at AS7001.
INSERT INTO STATION.tbRRChargeSlip (Station, Chargeslip, IChargeSlip, OChargeSlip, AssessNum)
VALUES ('RR', 1001, 1, 1, 5001);

INSERT INTO BILLING.tbAssessmentNum (CounterID, AssessmentNum) VALUES ('AS', 7001);

-- The demo's requests use the numbers 100001 to 100019, so new requests start at 100020.
INSERT INTO STATION.tbNurseCounter (CounterID, NextValue) VALUES
    ('REQUEST', 100020),
    ('LABREF', 1),
    ('XRREF', 1),
    ('USREF', 1),
    ('CTREF', 1),
    ('HSREF', 1);

-- CM000001 is already used by the returns of admission 24000104, so the next return skips to
-- CM000002.
INSERT INTO INVENTORY.tbInvCounter (CounterID, NextValue, Prefix) VALUES
    ('CM', 1, 'CM'),
    ('ADJ', 1, 'AJ');
