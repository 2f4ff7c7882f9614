-- Demo hospital: users, their departments and rights, the catalogue of right codes, the station
-- reports list and the standard remarks of cancellations.
-- Access codes are left empty until the access-code scrambling is configured (demo code "1234").

INSERT INTO STATION.tbNurseUsers
    (EmployeeID, Lastname, FirstName, MiddleName, Initial, Position, StationID, AccessCode, Status)
VALUES
    ('HN01', 'DELA PAZ', 'HELEN', 'RAMOS', 'HRD', 'HEAD NURSE', 'RR', NULL, 'A'),
    ('SN01', 'AQUINO', 'SARAH', 'NIEVES', 'SNA', 'STAFF NURSE', 'RR', NULL, 'A'),
    ('CL01', 'BAUTISTA', 'CARLO', 'LEON', 'CLB', 'STATION CLERK', 'RR', NULL, 'A'),
    ('SV01', 'GARCIA', 'VICTORIA', 'SALAS', 'VSG', 'NURSE SUPERVISOR', 'ALL', NULL, 'A'),
    ('LB01', 'PASCUAL', 'LORENZO', 'BAYAN', 'LBP', 'MEDICAL TECHNOLOGIST', 'LB', NULL, 'A');

-- LB01 belongs to the laboratory only: refused by the Recovery Room's validation.
INSERT INTO STATION.tbNurseUserDepartment (EmployeeID, DepartmentCode) VALUES
    ('HN01', 'PACU'),
    ('SN01', 'PACU'),
    ('CL01', 'PACU'),
    ('SV01', 'PACU'),
    ('LB01', 'LAB');

INSERT INTO STATION.tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES
    ('HN01', '|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29', 'SV01', datetime(GETDATE(), '-30 days')),
    ('SN01', '|1|2|3|6|9|10|11|12|16|22', 'HN01', datetime(GETDATE(), '-30 days')),
    ('CL01', '|1|3|9|13|17|18|19|21', 'HN01', datetime(GETDATE(), '-30 days')),
    ('SV01', '|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29', 'SV01', datetime(GETDATE(), '-30 days'));

INSERT INTO STATION.tbNurseUserSettings (ItemID, Description, Status) VALUES
    ('1', 'Request exams, medicines and supplies', 'A'),
    ('2', 'Revoke pending requests', 'A'),
    ('3', 'Post charges', 'A'),
    ('4', 'Discharge patients', 'A'),
    ('5', 'Transfer rooms', 'A'),
    ('6', 'Diet change and discharge order', 'A'),
    ('9', 'Cash assessment', 'A'),
    ('10', 'View results', 'A'),
    ('11', 'Update patient profile', 'A'),
    ('12', 'Schedule operations', 'A'),
    ('13', 'Receivable update', 'A'),
    ('16', 'Print results', 'A'),
    ('17', 'Print statement of account', 'A'),
    ('18', 'Detailed income report', 'A'),
    ('19', 'View statement of account', 'A'),
    ('20', 'Charge slip setting', 'A'),
    ('21', 'Summary income report', 'A'),
    ('22', 'Revoke posted charges and assessments', 'A'),
    ('29', 'Supervisor approval', 'A');

INSERT INTO STATION.tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES
    ('0', 'Diet List', 1),
    ('1', 'Census', 1),
    ('2', 'Discharged List', 1),
    ('3', 'List of Request and Orders', 1),
    ('4', 'Posted Medicines', 1),
    ('5', 'Posted Supplies', 1),
    ('6', 'List of Processed Request', 1),
    ('7', 'Patient Discharge Notice Status', 1),
    ('8', 'Income Report (Detailed)', 1),
    ('9', 'Income Report (Summary)', 1);

INSERT INTO STATION.tbNurseCMRemarks (RemarksID, Remarks, Category, Status) VALUES
    (1, 'WRONG ENTRY', 10, 'A'),
    (2, 'DUPLICATE CHARGE', 10, 'A'),
    (3, 'ITEM NOT USED', 10, 'A'),
    (4, 'PATIENT REFUSED', 10, 'A');
